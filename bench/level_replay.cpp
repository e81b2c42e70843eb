// Every designed level played headless from its recorded run: the cost of a frame and how many
// times faster than real time (30 frames a second) the runner plays the game.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "authoring/level_layouts.h"
#include "game.h"
#include "platform/headless/runner.h"

namespace {

void play_level(benchmark::State& state, const std::string& room) {
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "ritmo-bench-saves";
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();  // loading the game's data is start-up, not play
    ritmo::Session session;
    ritmo::RunOptions options;
    options.headless = true;
    options.room = room;
    options.input = ritmo::asset_dir() + "/replays/" + room + ".txt";
    options.save_dir = scratch.string();
    options.seed = 0;
    if (const std::string error = ritmo::start_session(session, options, ritmo::whole_game());
        !error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.ResumeTiming();
    std::int64_t f = 0;
    while (f < 3000 && session.engine.room_name() != "R_MENU_PRINCIPAL") {
      session.script->feed(session.engine, f);
      session.engine.step_frame();
      ++f;
    }
    frames += f;
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames),
                                                benchmark::Counter::kAvgIterations);
  // Frames per second of wall time over the 30 of real time.
  state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(frames) / 30.0,
                                                     benchmark::Counter::kIsRate);
  // Seconds of wall time per frame, shown with its prefix (us: microseconds).
  state.counters["per_frame"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

[[maybe_unused]] const bool registered = [] {
  for (const std::string& room : ritmo::designed_level_rooms())
    benchmark::RegisterBenchmark(("play_level/" + room).c_str(), play_level, room)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
