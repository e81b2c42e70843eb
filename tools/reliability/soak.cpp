#include "reliability/soak.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "game.h"
#include "platform/headless/runner.h"
#include "reliability/scratch_folder.h"

namespace ritmo {

namespace fs = std::filesystem;

std::vector<std::string> designed_levels() {
  std::vector<std::string> rooms;
  for (const auto& f : fs::directory_iterator(fs::path(asset_dir()) / "levels"))
    if (f.path().extension() == ".txt") rooms.push_back(f.path().stem().string());
  std::sort(rooms.begin(), rooms.end());
  return rooms;
}

double resident_mb() {
  std::ifstream statm("/proc/self/statm");
  long pages_total = 0, pages_resident = 0;
  statm >> pages_total >> pages_resident;
  return static_cast<double>(pages_resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

SoakResult run_soak(const SoakOptions& o) {
  SoakResult result;
  result.levels = designed_levels();
  if (result.levels.empty()) return result;
  ScratchFolder saves;
  RunOptions options;
  options.headless = true;
  options.room = result.levels.front();
  options.save_dir = saves.path().string();
  Session session;
  Engine& engine = session.engine;
  // Entries go as they come, as the runner's report takes them; only their count is kept.
  engine.set_log_sink([&result](const nlohmann::json& entry) {
    ++result.log_entries;
    if (entry.value("event", "") == "error") ++result.errors;
  });
  if (std::string error = start_session(session, options, whole_game()); !error.empty()) {
    std::fprintf(stderr, "soak: %s\n", error.c_str());
    std::exit(1);
  }
  result.levels_entered = 1;

  std::mt19937_64 random(o.seed);
  std::bernoulli_distribution toggle(0.05);  // a press or release about every 20 frames
  const std::int64_t every = std::max<std::int64_t>(1, o.frames / std::max(1, o.samples));
  std::size_t level = 0;
  std::int64_t in_level = 0;
  bool held = false;
  const auto sample = [&](std::int64_t frame) {
    if (std::string why = engine.check_snapshot(engine.snapshot()); !why.empty())
      result.unsaveable.push_back("frame " + std::to_string(frame) + " in " + engine.room_name() + ": " + why);
    // The snapshot's memory, freed, goes back to the system so that it is not counted as the game's.
    ::malloc_trim(0);
    result.samples.push_back({frame, resident_mb(), engine.instance_count()});
  };
  sample(0);
  for (std::int64_t f = 1; f <= o.frames; ++f) {
    if (toggle(random)) {
      held = !held;
      held ? engine.input_down() : engine.input_up();
    }
    engine.step_frame();
    if (engine.game_ended()) break;  // the ending's last screen: nothing more to play
    // A room change asked for here is made at the end of the next frame.
    if (++in_level > 1 && (engine.room_name() != result.levels[level] || in_level >= o.level_frames)) {
      level = (level + 1) % result.levels.size();
      engine.goto_room(result.levels[level]);
      in_level = 0;
      ++result.levels_entered;
    }
    if (f % every == 0) sample(f);
  }
  engine.set_log_sink(nullptr);
  return result;
}

}  // namespace ritmo
