#pragma once
// The desktop game: window, renderer, audio, dialogs and mouse input on SDL2.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/score.h"
#include "platform/sprite_recipe.h"

namespace ritmo {

class Engine;
class InputScript;

struct DesktopOptions {
  std::int64_t frames = 0;     // quit after this many frames; 0 runs until the game ends
  std::string screenshot;      // BMP of the last frame, written on quit when set
  InputScript* script = nullptr;  // scripted input: dialogs take its answers and never wait
  bool ad_cards = true;        // the advertisement stand-in shows its cards
};

// The window and everything in it. The game hands it what it draws and plays: the sprite table
// (sprite id = row, the engine's sprites) and the score of every sound by number.
class Desktop {
 public:
  // Opens the window, not yet shown, without touching the engine: the game's data may load
  // meanwhile on another thread.
  Desktop(Engine& engine, std::span<const SpriteDef> sprites, std::vector<Score> scores);
  ~Desktop();  // takes its services off the engine
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  const std::string& error() const;  // empty when the window opened
  // Installs the window's services on the engine and shows the window. Call it before the engine
  // starts, so that what the first room and the game-start handlers ask for (music, the
  // advertisement service) is heard and done; run() calls it if it has not been.
  void attach();
  // Runs the 30 fps loop from the engine's current state. Returns the process exit code.
  int run(const DesktopOptions& options);

  struct Parts;

 private:
  std::unique_ptr<Parts> parts_;
  bool attached_ = false;
  std::string error_;
};

}  // namespace ritmo
