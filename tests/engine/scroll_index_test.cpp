// A level of many scrolling blocks and hazards, with an actor that falls, lands, jumps and counts
// the hazards it meets, played twice: once as a level plays (the engine keeps its kinds' indexes
// from frame to frame), once with the instances handed out to the test between frames, which the
// engine cannot follow, so that it looks at every instance where it stands. Whatever a handler
// does to the level (moves a block, makes one, ends one, changes its kind or shape, sets it moving
// on its own), the two runs must end in the same state, and each change must matter to the run.
#include <cmath>
#include <functional>
#include <memory>

#include "engine_fixture.h"

namespace ritmo::test {
namespace {

constexpr int kActor = 1, kBlock = 2, kHazard = 3;
constexpr int kColumns = 120;  // blocks, and as many hazards: both kinds are indexed
constexpr double kSpeed = 7.3, kFaster = 11.1;
constexpr double kActorX = 200;
constexpr int kFrames = 150;
constexpr int kAt = 40;  // the frame in which a case changes the level

// The column (a placed x) that is under the actor in frame `f`.
double column_under_actor(int f) { return 60 * std::round((kActorX + kSpeed * f) / 60); }

using StepHandler = std::function<void(Engine&, Instance&)>;

struct IndexCase {
  const char* name;
  StepHandler block_step, hazard_step, actor_step;
  std::function<void(Engine&)> between_frames;  // test code that holds an instance
  bool faster = false;                         // the world speeds up at kAt
};

bool now(const Engine& e) { return e.frame() == kAt; }
bool under_actor(const Instance& self) { return self.xstart == column_under_actor(kAt + 5); }

const IndexCase kCases[] = {
    {"block_moved_by_its_handler", [](Engine& e, Instance& self) {
       if (now(e) && under_actor(self)) self.y -= 25;
     }},
    {"block_made_by_a_handler", nullptr, nullptr, [](Engine& e, Instance& self) {
       if (now(e)) e.create(kBlock, self.x, 200);  // a ledge that the jump meets
     }},
    {"block_destroyed_by_its_handler", [](Engine& e, Instance& self) {
       if (e.frame() >= kAt && e.frame() < kAt + 3 && std::abs(self.x - kActorX) < 90)
         e.destroy(self);
     }},
    {"hazard_changed_into_a_block", nullptr, [](Engine& e, Instance& self) {
       if (now(e) && std::abs(self.x - kActorX - 60) < 30) e.change_kind(self, kBlock);
     }},
    {"block_moving_on_its_own", [](Engine& e, Instance& self) {
       // From far ahead, faster than the world and rising, into the actor's side.
       if (e.frame() < kAt || self.xstart != column_under_actor(kAt + 40)) return;
       self.hspeed -= 8;
       self.vspeed = -1.5;
     }},
    {"block_changing_its_shape", [](Engine& e, Instance& self) {
       if (now(e) && under_actor(self)) self.image_yscale = -1;  // now hangs above its place
     }},
    {"hazards_spinning", nullptr, [](Engine& e, Instance& self) {
       if (e.frame() >= kAt) self.image_angle += 7;  // their corners reach further now and then
     }},
    {"block_reached_through_the_engine", nullptr, nullptr, [](Engine& e, Instance& self) {
       if (!now(e)) return;
       for (Instance* b : e.instances(kBlock))
         if (std::abs(b->x - self.x) < 60) b->y += 100;  // the floor under it dropped
     }},
    {"block_moved_between_frames", nullptr, nullptr, nullptr, [](Engine& e) {
       if (e.frame() != kAt) return;
       for (Instance* b : e.instances(kBlock))
         if (std::abs(b->x - kActorX) < 60) b->y -= 40;
     }},
    {"world_changing_speed", nullptr, nullptr, nullptr, nullptr, true},
};

// The state after the run. `meddle`: the case's changes are made; `followed`: the engine may
// keep its indexes (no instance is handed out to the test before the run ends).
nlohmann::json play(const IndexCase& c, bool meddle, bool followed, int frames = kFrames,
                    int columns = kColumns) {
  Engine e;
  const SpriteId block = e.add_sprite(boxed_sprite("block", 60, 60, 0, 0, 1));
  const bool faster = meddle && c.faster;
  auto world = std::make_shared<const MotionSource>([faster](Engine& en, double& d, double& s) {
    d = 180;
    s = faster && en.frame() >= kAt ? kFaster : kSpeed;
    return true;
  });
  Kind& actor = e.define_kind(kActor, "actor");
  Kind& floor = e.define_kind(kBlock, "block");
  Kind& hazard = e.define_kind(kHazard, "hazard");
  actor.sprite = floor.sprite = hazard.sprite = block;
  floor.solid = true;
  floor.step_motion = hazard.step_motion = world;
  if (meddle && c.block_step) floor.step = c.block_step;
  if (meddle && c.hazard_step) hazard.step = c.hazard_step;
  actor.create = [](Engine&, Instance& self) {
    self.gravity = 1.5;
    self.gravity_direction = 270;
  };
  const StepHandler extra = meddle ? c.actor_step : nullptr;
  actor.step = [extra](Engine& en, Instance& self) {
    if (extra) extra(en, self);
    if (!en.place_free(self, self.x, self.y + 1) && en.frame() % 12 == 0) self.set_vspeed(-20);
    self.var[1] += self.y * static_cast<double>(en.frame() + 1);  // its path, frame by frame
  };
  actor.collision[kBlock] = [](Engine& en, Instance& self, Instance& other) {
    self.var[2] += other.x;  // where it met what
    self.set_vspeed(0);
    en.move_contact_solid(self, 270, 0);
  };
  actor.collision[kHazard] = [](Engine&, Instance& self, Instance& other) {
    self.var[0] += 1;
    self.var[3] += other.x;
  };
  RoomDef room;
  room.name = "level";
  room.width = 60 * columns;
  room.height = 600;
  room.instances.push_back({kActor, kActorX, 100});
  for (int i = 0; i < columns; ++i) {
    room.instances.push_back({kBlock, 60.0 * i, 300});
    room.instances.push_back({kHazard, 60.0 * i + (i % 3) * 20, 90});
  }
  e.add_room(room);
  e.start(0);
  if (!followed) e.instances();
  for (int f = 0; f < frames; ++f) {
    if (meddle && c.between_frames) c.between_frames(e);
    e.step_frame();
  }
  return e.snapshot();
}

class ScrollIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(ScrollIndex, LevelEndsAsWhenEveryInstanceIsLookedAt) {
  const nlohmann::json followed = play(GetParam(), true, true);
  EXPECT_EQ(followed, play(GetParam(), true, false));
  // The change reached the actor: its run is not the one it has without the change.
  const nlohmann::json unchanged = play(GetParam(), false, true);
  EXPECT_NE(followed["instances"][0], unchanged["instances"][0]);
}

INSTANTIATE_TEST_SUITE_P(Engine, ScrollIndex, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A run longer than an index is kept: the scroll coordinates' rounding never hides a block from
// the actor, which lands and jumps as in a run that looks at every block.
TEST(ScrollIndexLong, LongLevelEndsAsWhenEveryInstanceIsLookedAt) {
  const IndexCase none{"none"};
  const nlohmann::json followed = play(none, false, true, 1300, 200);
  EXPECT_EQ(followed, play(none, false, false, 1300, 200));
  EXPECT_GT(followed["instances"][0]["var"][0].get<double>(), 0);  // it met hazards
}

}  // namespace
}  // namespace ritmo::test
