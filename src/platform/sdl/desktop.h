#pragma once
// The desktop game: window, renderer, audio, dialogs and mouse input on SDL2.
#include <cstdint>
#include <string>

namespace ritmo {

class Engine;
class InputScript;

struct DesktopOptions {
  std::int64_t frames = 0;     // quit after this many frames; 0 runs until the game ends
  std::string screenshot;      // BMP of the last frame, written on quit when set
  InputScript* script = nullptr;  // scripted input: dialogs take its answers and never wait
  bool ad_cards = true;        // the advertisement stand-in shows its cards
};

// Opens the window, installs the desktop services on the engine and runs the 30 fps loop from the
// engine's current state (already started). Returns the process exit code.
int run_desktop(Engine& engine, const DesktopOptions& options);

}  // namespace ritmo
