#pragma once
// The `ritmo` program's command line, for both modes:
//   ritmo [--room NAME | --room-file FILE] [--frames N] [--input FILE] [--save-dir DIR]
//         [--seed N] [--screenshot FILE]
//   ritmo --headless [--room NAME | --room-file FILE] [--frames N] [--input FILE]
//         [--save-dir DIR] [--seed N] [--report FILE]
// A value follows its flag (`--frames 30`) or an equals sign (`--frames=30`).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ritmo {

inline constexpr std::int64_t kDefaultHeadlessFrames = 600;

struct RunOptions {
  bool headless = false;
  bool help = false;
  std::string room;       // start in this room, after the start-up defaults
  std::string room_file;  // the same with a room read from this file
  std::optional<std::int64_t> frames;
  std::string input;      // scripted input
  std::string save_dir;   // empty: the user's data folder
  std::optional<std::uint64_t> seed;
  std::string report;     // headless: the report's file, else standard output
  std::string screenshot; // desktop: a picture of the last frame
};

// `args` without the program's name. On a bad flag or value: nullopt and `error`.
std::optional<RunOptions> parse_options(const std::vector<std::string>& args, std::string& error);
std::string usage_text();

}  // namespace ritmo
