// Creation, destruction and change of kind, and the phase an instance joins.
#include <set>
#include <vector>

#include "engine_fixture.h"

namespace ritmo::test {
namespace {

using ::testing::ElementsAre;

class Instances : public EngineTest {};

TEST_F(Instances, CreationSetsMotionThenRunsTheCreationHandlerNested) {
  Kind& maker = kind(1);
  Kind& made = kind(2);
  made.create = [this](Engine&, Instance& self) {
    calls.push_back("create 2: speed " + std::to_string(static_cast<int>(self.speed())) + " dir " +
                    std::to_string(static_cast<int>(self.direction())));
  };
  maker.step = [this](Engine& e, Instance& self) {
    calls.push_back("step before");
    e.create(2, self.x, self.y, 5, 90);
    calls.push_back("step after");
  };
  start_room({{1, 0, 0}});
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("step before", "create 2: speed 5 dir 90", "step after"));
  const Instance& inst = *engine.first(2);
  EXPECT_EQ(inst.vspeed, -5);
  EXPECT_EQ(inst.hspeed, 0);
}

TEST_F(Instances, MotionSetByTheCreationHandlerPrevails) {
  kind(2).create = [](Engine&, Instance& self) { self.set_motion(180, 18); };
  start_room();
  Instance& inst = engine.create(2, 0, 0, 0, 0);
  EXPECT_EQ(inst.hspeed, -18);
  EXPECT_EQ(inst.vspeed, 0);
}

// Made in the step: no step that frame, but the end step, and the draw, of the same frame.
TEST_F(Instances, InstanceMadeMidPhaseJoinsFromTheNextPhase) {
  Kind& maker = kind(1);
  maker.step = [](Engine& e, Instance&) {
    if (e.frame() == 0) e.create(2, 0, 0);
  };
  Kind& made = kind(2, block);
  made.step = note("step");
  made.end_step = note("end");
  made.draw = note("draw");
  engine.set_drawing(true);
  start_room({{1, 0, 0}});
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("end 2", "draw 2"));
  calls.clear();
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("step 2", "end 2", "draw 2"));
}

TEST_F(Instances, DestroyedInstanceRunsNothingMoreAndItsCodeRunsToTheEnd) {
  Kind& k = kind(1);
  k.destroy = note("destroy");
  k.step = [this](Engine& e, Instance& self) {
    if (self.id == 1) {
      e.destroy(self);
      e.destroy(self);  // a second destroy does nothing
      self.x = 5;       // still valid memory for the rest of the handler
      calls.push_back("after destroy count " + std::to_string(e.count(1)));
      e.destroy(*e.find(3));  // later in this walk: runs no step
    } else {
      calls.push_back("step " + std::to_string(self.id));
    }
  };
  k.end_step = note("end");
  start_room({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("destroy 1", "after destroy count 2", "destroy 3", "step 2", "end 2"));
  EXPECT_EQ(engine.find(1), nullptr);
  EXPECT_EQ(engine.instance_count(), 1);
  EXPECT_EQ(engine.instances(1).size(), 1u);
}

TEST_F(Instances, ChangeOfKindKeepsStateAndStopsTheInstanceForThePhase) {
  const SpriteId other = add_sprite("other", 30, 30, 0, 0, 2);
  Kind& walker = kind(10, block);
  Kind& flyer = kind(11, other);
  kind(12);  // no default sprite
  walker.button_pressed = [this](Engine& e, Instance& self) {
    calls.push_back("walker pressed");
    self.set_motion(90, 7);
    self.gravity = 2;
    self.gravity_direction = 90;
    self.image_xscale = 1.5;
    self.image_angle = 30;
    self.var[3] = 42;
    self.image_index = 1;
    e.change_kind(self, 11);
  };
  walker.button_released = note("walker released");
  walker.button_pressed_over = note("walker pressed over");
  walker.step = note("walker step");
  flyer.button_released = note("flyer released");
  flyer.button_pressed_over = note("flyer pressed over");
  flyer.step = note("flyer step");
  start_room({{10, 100, 100}});
  engine.input_move_room(110, 110);
  engine.input_down();
  engine.input_up();
  engine.step_frame();
  // Neither kind's later input handlers in that phase; the new kind's step in the same frame.
  EXPECT_THAT(calls, ElementsAre("walker pressed", "flyer step 1"));
  Instance& inst = *engine.first(11);
  EXPECT_EQ(inst.id, 1);
  EXPECT_EQ(inst.sprite, other);  // the new kind's default sprite from image 0
  EXPECT_EQ(inst.image_index, 1);  // ...advanced once by this frame's animation
  EXPECT_DOUBLE_EQ(inst.vspeed, -7 - 2);
  EXPECT_EQ(inst.gravity, 2);
  EXPECT_EQ(inst.gravity_direction, 90);
  EXPECT_EQ(inst.image_xscale, 1.5);
  EXPECT_EQ(inst.image_angle, 30);
  EXPECT_EQ(inst.var[3], 42);
  EXPECT_EQ(inst.xprevious, 100);
  EXPECT_EQ(engine.count(10), 0);
  EXPECT_EQ(engine.count(11), 1);
  engine.change_kind(inst, 12);
  EXPECT_EQ(inst.sprite, other);  // a kind without a sprite keeps the one shown
}

TEST_F(Instances, ChangedKindKeepsItsPlaceInCreationOrder) {
  kind(1).step = [](Engine& e, Instance& self) {
    if (self.id == 3) e.change_kind(*e.find(1), 2);
  };
  kind(2);
  start_room({{1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  engine.step_frame();
  std::vector<InstanceId> ids;
  for (Instance* i : engine.instances(2)) ids.push_back(i->id);
  EXPECT_THAT(ids, ElementsAre(1, 2, 4));
  EXPECT_EQ(engine.first(2)->id, 1);
}

TEST_F(Instances, CreatingAnUnknownKindIsReportedNotACrash) {
  engine.enable_log(true);
  start_room();
  Instance& inst = engine.create(999, 0, 0);
  EXPECT_FALSE(inst.alive);
  EXPECT_EQ(engine.instance_count(), 0);
  ASSERT_EQ(engine.log().size(), 2u);
  EXPECT_EQ(engine.log()[1]["event"], "error");
}

// Deaths at the start, the middle and the end of the creation order, in two kinds and over two
// frames: after each frame the live ones still take their turns in creation order, each kind
// still lists its own, and the storage of every one that died (and only theirs) is free again.
TEST_F(Instances, DeathsAnywhereInTheOrderFreeTheirStorageAndKeepTheRestInOrder) {
  Kind& a = kind(1);
  Kind& b = kind(2);
  std::vector<InstanceId> stepped;
  a.step = b.step = [&](Engine&, Instance& self) { stepped.push_back(self.id); };
  std::vector<Placement> placed;
  for (int n = 0; n < 40; ++n) placed.push_back({n % 3 == 0 ? 2 : 1, 0, 0});
  start_room(placed);
  const std::vector<Instance*> all = engine.instances(-1);
  std::vector<InstanceId> ids;  // read while they live: a dead one's storage is another's later
  std::vector<int> kinds;
  for (const Instance* inst : all) {
    ids.push_back(inst->id);
    kinds.push_back(inst->kind);
  }
  const std::vector<std::vector<std::size_t>> dying{{17, 18, 25, 39}, {0, 1, 2, 30}};
  std::set<InstanceId> dead;
  for (const std::vector<std::size_t>& now : dying) {
    std::set<Instance*> freed;
    for (std::size_t at : now) {
      engine.destroy(*all[at]);
      freed.insert(all[at]);
      dead.insert(ids[at]);
    }
    stepped.clear();
    engine.step_frame();
    std::vector<InstanceId> live, live_b;
    for (std::size_t at = 0; at < ids.size(); ++at)
      if (!dead.count(ids[at])) {
        live.push_back(ids[at]);
        if (kinds[at] == 2) live_b.push_back(ids[at]);
      }
    EXPECT_EQ(stepped, live);
    std::vector<InstanceId> listed_b;
    for (Instance* inst : engine.instances(2)) listed_b.push_back(inst->id);
    EXPECT_EQ(listed_b, live_b);
    std::set<Instance*> reused;
    for (std::size_t n = 0; n < now.size(); ++n) reused.insert(&engine.create(1, 0, 0));
    EXPECT_EQ(reused, freed);
    for (Instance* inst : reused) engine.destroy(*inst);
    engine.step_frame();  // those go again, leaving the room as it was
  }
}

}  // namespace
}  // namespace ritmo::test
