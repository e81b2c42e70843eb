// Cost of whole frames over rooms of scrolling elements with a few actors that collide with them.
// The cost per frame should grow with the number of instances no faster than linearly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine.h"

namespace {

using namespace ritmo;

constexpr int kActor = 1, kFloor = 2, kHazard = 3;
constexpr int kActors = 4;
constexpr double kWorldSpeed = 10;
constexpr int kRows = 8;  // elements stand in rows, 60 px apart, across a long level

// A level of `elements` scrolling floors and hazards, with the actors standing at x 250.
std::unique_ptr<Engine> make_level(int elements) {
  auto engine = std::make_unique<Engine>();
  SpriteInfo block;
  block.name = "block";
  block.width = block.height = 60;
  block.mask_right = block.mask_bottom = 60;
  const SpriteId sprite = engine->add_sprite(block);

  const double length = 60.0 * (elements / kRows + 1);
  auto scroll = [length](Engine&, Instance& self) {
    self.set_motion(180, kWorldSpeed);
    if (self.x < -60) self.x += length;  // wrap round so that the room keeps its size
  };
  Kind& floor = engine->define_kind(kFloor, "floor");
  floor.sprite = sprite;
  floor.solid = true;
  floor.step = scroll;
  Kind& hazard = engine->define_kind(kHazard, "hazard");
  hazard.sprite = sprite;
  hazard.step = scroll;

  Kind& actor = engine->define_kind(kActor, "actor");
  actor.sprite = sprite;
  actor.create = [](Engine&, Instance& self) {
    self.gravity = 4.2;
    self.gravity_direction = 270;
  };
  actor.button_held = [](Engine& e, Instance& self) {
    if (!e.place_free(self, self.x, self.y + 1)) self.set_vspeed(-30);
  };
  actor.collision[kFloor] = [](Engine& e, Instance& self, Instance&) {
    self.set_vspeed(0);
    e.move_contact_solid(self, 270, 0);
  };
  actor.collision[kHazard] = [](Engine&, Instance& self, Instance&) { self.var[0] += 1; };

  RoomDef room;
  room.name = "level";
  room.width = static_cast<int>(length);
  room.height = 60 * (kRows + 2);
  for (int i = 0; i < elements; ++i) {
    const int row = i % kRows;
    const double x = 60.0 * (i / kRows);
    room.instances.push_back({row == 0 ? kFloor : kHazard, x, 60.0 * (row + 2)});
  }
  for (int a = 0; a < kActors; ++a) room.instances.push_back({kActor, 250.0 + a * 70, 0});
  engine->add_room(room);
  engine->start(0);
  return engine;
}

void BM_Frame(benchmark::State& state) {
  const int elements = static_cast<int>(state.range(0));
  auto engine = make_level(elements);
  std::int64_t f = 0;
  for (auto _ : state) {
    if (f % 20 == 0) engine->input_down();  // jump now and then
    if (f % 20 == 5) engine->input_up();
    engine->step_frame();
    ++f;
  }
  state.SetComplexityN(elements);
  state.counters["instances"] = engine->instance_count();
  // Time per instance and frame: flat when the cost grows linearly.
  state.counters["per_instance"] = benchmark::Counter(
      static_cast<double>(engine->instance_count()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_Frame)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond)
    // On a busy machine the fastest repetition says most about the code itself.
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) { return *std::ranges::min_element(v); })
    ->Complexity(benchmark::oN);

}  // namespace
