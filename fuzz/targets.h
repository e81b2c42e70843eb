#pragma once
// The fuzz targets: each takes one input as bytes and drives the game's real code with it. Each
// stops the process (abort) when the game does something it must never do, on top of what the
// sanitizers of the fuzz build catch, and says whether the game took the input (rather than
// refusing it with a message). The libFuzzer programs call them, and so do the tests, over the
// inputs that once found a fault (fuzz/regressions/<target>/).
#include <string_view>

namespace ritmo::fuzz {

struct Target {
  const char* name;
  bool (*run)(std::string_view input);
};

bool room_file(std::string_view input);     // a room file: loaded, entered and played
bool save_slot(std::string_view input);     // a save slot's file, through the game's own load
bool input_script(std::string_view input);  // an input script: parsed and fed to an engine
bool settings(std::string_view input);      // the settings file
bool command_line(std::string_view input);  // the program's arguments, separated by NUL bytes

inline constexpr Target kTargets[] = {
    {"room_file", room_file},       {"save_slot", save_slot}, {"input_script", input_script},
    {"settings", settings},         {"command_line", command_line},
};

const Target* find_target(std::string_view name);

// Aborts with `what` unless `ok`.
void require(bool ok, const char* what);

// The pointer's button held or not on each frame, drawn from the input's own bytes so that a run
// is the same each time it is given the same input.
bool held_on_frame(std::string_view input, int frame);

}  // namespace ritmo::fuzz
