// A shooter that holds the button fires a bullet every frame, and nothing caps how many fly at
// once: the cost of a frame after 20, 40 and 60 seconds of firing, per instance, stays flat when
// the frame's cost grows linearly with the bullets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "game.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace {

using namespace ritmo;

constexpr int kFramesPerSecond = 30;
constexpr int kMeasuredFrames = kFramesPerSecond;  // the last second of the firing
// Wide enough that no bullet, at 25 pixels a frame, leaves the room within the minute.
constexpr int kRoomWidth = 50'000;

void BM_ShooterFiring(benchmark::State& state) {
  const int seconds = static_cast<int>(state.range(0));
  int instances = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Engine engine;
    register_game(engine);
    RoomDef room;
    room.name = "R_SHOOTER_BENCH";
    room.width = kRoomWidth;
    room.instances = {{O_CONTROL_DE_BOTONES, 0, 0}, {O_OJO_DEL_MILENIO, 250, 244}};
    engine.add_room(room);
    engine.start(0);
    game_state(engine).apply_startup_defaults();
    engine.input_move_room(900, 240);
    engine.input_down();
    for (int f = 0; f < seconds * kFramesPerSecond - kMeasuredFrames; ++f) engine.step_frame();
    state.ResumeTiming();
    for (int f = 0; f < kMeasuredFrames; ++f) engine.step_frame();
    instances = engine.instance_count();
  }
  state.SetComplexityN(instances);
  state.counters["instances"] = instances;
  state.counters["per_frame"] = benchmark::Counter(
      kMeasuredFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["per_instance"] = benchmark::Counter(
      static_cast<double>(kMeasuredFrames) * instances,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ShooterFiring)
    ->Arg(20)
    ->Arg(40)
    ->Arg(60)
    ->Iterations(5)  // each one fires for up to a minute before the measured second
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) { return *std::ranges::min_element(v); })
    ->Complexity(benchmark::oN);

}  // namespace
