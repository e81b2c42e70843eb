// The program's command line: the arguments are the input's parts between NUL bytes. What parses
// is started as `--headless` starts it and played for a few frames; only the save folder is the
// fuzz run's own, so that no run touches the player's saves.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game.h"
#include "platform/headless/runner.h"
#include "platform/options.h"
#include "reliability/scratch_folder.h"
#include "targets.h"

namespace ritmo::fuzz {

namespace {

constexpr std::int64_t kMaxFrames = 20;

const std::filesystem::path& save_folder() {
  static const ScratchFolder saves;
  return saves.path();
}

}  // namespace

bool command_line(std::string_view input) {
  std::vector<std::string> args;
  for (std::size_t at = 0; at <= input.size();) {
    const std::size_t end = std::min(input.find('\0', at), input.size());
    args.emplace_back(input.substr(at, end - at));
    at = end + 1;
  }
  std::string error;
  auto options = parse_options(args, error);
  if (!options) {
    require(!error.empty(), "a refused command line with no message");
    return false;
  }
  require(!options->frames || *options->frames >= 0, "a negative frame count taken");
  require(options->room.empty() || options->room_file.empty(), "both --room and --room-file taken");
  if (options->help) return true;
  options->save_dir = save_folder().string();
  Session session;
  if (!start_session(session, *options, whole_game()).empty()) return false;
  run_frames(session, std::min(options->frames.value_or(kMaxFrames), kMaxFrames));
  return true;
}

}  // namespace ritmo::fuzz
