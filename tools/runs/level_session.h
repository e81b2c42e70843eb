#pragma once
// One headless game in a level room, driven a frame at a time: what the run tools (find_run,
// level_figures) play levels with.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/startup.h"

namespace ritmo {

class Instance;

inline constexpr double kGridColumn = 60;  // the levels' design grid

enum class Outcome { Alive, Won, Lost };

// Where the pointer stands, in room coordinates: the star, the shooter and the tap form read it.
// The runs keep it in whole pixels, so that a recording writes it exactly.
struct Pointer {
  double x = 0, y = 0;  // the engine's pointer before any move
  bool operator==(const Pointer&) const = default;
};

// The one player form in the room, or nothing.
Instance* find_form(Engine& engine);

// What the form meets at the level's end: the level-end marker, or the final level's goal.
Instance* finish_marker(Engine& engine);

// Where a finished level leads: the final level to the ending, every other to the main menu.
std::string room_after(const std::string& level);

// A temporary folder for save slots, removed with the object.
struct TempDir {
  std::filesystem::path path;
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
};

class Level {
 public:
  // `input_file` may be empty: the caller drives the button with step(). With a `room_file`
  // the room is read from that file (a test's course) instead of the game's room `room`.
  Level(const std::string& room, std::uint64_t seed, const std::string& input_file,
        const std::filesystem::path& save_dir, const std::string& room_file = "");

  Engine& engine() { return session_.engine; }
  Session& session() { return session_; }
  const std::string& room() const { return room_; }

  // Runs one frame with the button held or not, and says how the form stands after it.
  Outcome step(bool held);
  Outcome outcome();
  // Puts the pointer there for the frames that follow (a snapshot does not hold it).
  void point(Pointer p);

  void restore(const nlohmann::json& snap, bool held);
  nlohmann::json snapshot() const { return session_.engine.snapshot(); }

  // Where the form column stands in the level, in grid columns from the room's left edge.
  double level_column();

  // After a step that lost because the form met the level-end marker in a form that the marker
  // does not take, or went past it: what happened, naming the form. Empty after any other step.
  const std::string& missed_end() const { return missed_end_; }

 private:
  Session session_;
  std::string room_;
  double finish_x0_ = 0;
  bool button_ = false;
  std::string missed_end_;
};

// A state's fingerprint for "met before": everything that decides what can still happen.
std::uint64_t state_hash(Engine& engine, std::int64_t frame, bool held, Pointer pointer = {});

// What a recording does in each frame, up to its last event: the button held or not
// (`FRAME down` / `FRAME up`) and, when it moves the pointer at all (`FRAME move X Y`), where the
// pointer stands.
struct RecordedRun {
  std::vector<char> held;
  std::vector<Pointer> pointer;  // empty for a recording that never moves it
};
RecordedRun read_recording(const std::string& recording_file);
// Puts the pointer where `pointer` has it in frame t (its last place after its end); nothing
// when it is empty.
void point_at(Level& level, const std::vector<Pointer>& pointer, std::size_t t);

// After a recording's last event the form may still have a way to go to the level's end (a
// level whose last press comes long before it): the runs go on for up to this many frames.
inline constexpr std::size_t kRunOutFrames = 60 * 30;
// The recording of a path in the runner's input format; `pointer`, when given, holds the pointer
// during each frame (`FRAME move X Y` where it changes).
std::string recording_text(const std::string& room, std::uint64_t seed,
                           const std::vector<char>& held,
                           const std::vector<Pointer>& pointer = {});

}  // namespace ritmo
