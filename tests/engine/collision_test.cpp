// The collision phase: put-back on solid partners with a handler, pair order, re-tests.
#include "engine_fixture.h"

namespace ritmo::test {
namespace {

using ::testing::ElementsAre;

class Collisions : public EngineTest {
 protected:
  // A handler that records "<self>-><other>" with the mover's y when it runs.
  CollisionHandler record() {
    return [this](Engine&, Instance& self, Instance& other) {
      calls.push_back(std::to_string(self.id) + "->" + std::to_string(other.id) + " y " +
                      std::to_string(static_cast<int>(self.y)));
    };
  }
};

struct PutBackCase {
  const char* name;
  bool partner_solid, handler;
  bool sideways;   // moves right into the block's side instead of down onto its top
  double after;    // the mover moves 10 px per frame from 15 into the block at 100
};

class PutBack : public Collisions, public ::testing::WithParamInterface<PutBackCase> {};

TEST_P(PutBack, OnlyOnSolidPartnersWithAHandler) {
  const PutBackCase& c = GetParam();
  Kind& mover = kind(1, block);
  kind(2, block, c.partner_solid);
  int ran = 0;
  if (c.handler) mover.collision[2] = [&](Engine&, Instance&, Instance&) { ++ran; };
  if (c.sideways)
    start_room({{1, 15, 0}, {2, 100, 0}});
  else
    start_room({{1, 0, 15}, {2, 0, 100}});
  Instance& m = *engine.first(1);
  c.sideways ? m.set_hspeed(10) : m.set_vspeed(10);
  for (int f = 0; f < 3; ++f) engine.step_frame();  // the third move reaches 45, into the block
  EXPECT_EQ(c.sideways ? m.x : m.y, c.after);
  EXPECT_EQ(c.sideways ? m.y : m.x, 0);
  EXPECT_EQ(ran, c.handler ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, PutBack,
    ::testing::Values(PutBackCase{"solid_with_handler_puts_back", true, true, false, 35},
                      PutBackCase{"solid_with_handler_puts_back_sideways", true, true, true, 35},
                      PutBackCase{"solid_without_handler_does_not", true, false, false, 45},
                      PutBackCase{"solid_without_handler_does_not_sideways", true, false, true, 45},
                      PutBackCase{"non_solid_with_handler_does_not", false, true, false, 45}),
    [](const auto& info) { return std::string(info.param.name); });

// Partners 5 (not solid) and 9 (solid): the solid one comes first, and the other sees the
// instance already put back.
TEST_F(Collisions, SolidPartnersComeBeforeTheOthers) {
  Kind& mover = kind(1, block);
  kind(5, block);
  kind(9, block, true);
  mover.collision[5] = record();
  mover.collision[9] = record();
  start_room({{5, 0, 80}, {9, 0, 100}, {1, 0, 40}});
  engine.first(1)->set_vspeed(30);
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("3->2 y 40", "3->1 y 40"));
}

// A solid partner that the instance moved into (a floor it falls onto) comes before one that it
// overlapped before its move too (a wall that came into its side), whatever their numbers and
// creation order; the wall then meets the instance put back.
TEST_F(Collisions, SolidsMovedIntoComeBeforeSolidsThatMovedIn) {
  Kind& mover = kind(1, block);
  kind(5, block, true);
  kind(9, block, true);
  kind(12, block);
  mover.collision[5] = record();
  mover.collision[9] = record();
  mover.collision[12] = record();
  start_room({{12, 100, 0}, {5, 165, 0}, {9, 100, 65}, {1, 100, 0}});
  engine.first(1)->set_vspeed(10);  // falls 10 px into the floor (9)
  engine.first(5)->set_hspeed(-10);  // the wall (5) moves 10 px into its side
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("4->3 y 0", "4->2 y 0", "4->1 y 0"));
}

// Within a group by partner number, then by creation; ids 1..5 are made in a shuffled order.
TEST_F(Collisions, PairsGoByPartnerNumberThenCreationOrder) {
  Kind& mover = kind(1, block);
  for (int n : {30, 31, 32}) {
    kind(n, block);
    mover.on_collision(n, n, record());
  }
  start_room({{32, 0, 0}, {30, 0, 0}, {31, 0, 0}, {30, 0, 0}, {1, 0, 0}});
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("5->2 y 0", "5->4 y 0", "5->3 y 0", "5->1 y 0"));
}

// Each pair is tested when its turn comes: a handler that moves the instance decides the rest.
TEST_F(Collisions, EachPairIsTestedAtItsTurn) {
  Kind& mover = kind(1, block);
  kind(20, block);
  kind(21, block);
  kind(22, block);
  mover.collision[20] = [this](Engine&, Instance& self, Instance&) {
    calls.push_back("20");
    self.x = 500;  // off 21, onto 22
  };
  mover.collision[21] = [this](Engine&, Instance&, Instance&) { calls.push_back("21"); };
  mover.collision[22] = [this](Engine&, Instance&, Instance&) { calls.push_back("22"); };
  start_room({{20, 0, 0}, {21, 0, 0}, {22, 500, 0}, {1, 0, 0}});
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("20", "22"));
}

TEST_F(Collisions, DeathOrChangeOfKindSkipsTheRemainingPairs) {
  Kind& dies = kind(1, block);
  Kind& changes = kind(2, block);
  kind(3, block);
  kind(4, block);
  Kind& changed = kind(5, block);
  dies.collision[3] = [this](Engine& e, Instance& self, Instance&) {
    calls.push_back("dies 3");
    e.destroy(self);
  };
  dies.collision[4] = [this](Engine&, Instance&, Instance&) { calls.push_back("dies 4"); };
  changes.collision[3] = [this](Engine& e, Instance& self, Instance&) {
    calls.push_back("changes 3");
    e.change_kind(self, 5);
  };
  changes.collision[4] = [this](Engine&, Instance&, Instance&) { calls.push_back("changes 4"); };
  changed.collision[4] = [this](Engine&, Instance&, Instance&) { calls.push_back("changed 4"); };
  start_room({{3, 0, 0}, {3, 0, 0}, {4, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("dies 3", "changes 3"));
  calls.clear();
  engine.step_frame();  // from the next frame the new kind's handlers apply
  EXPECT_THAT(calls, ElementsAre("changed 4"));
}

TEST_F(Collisions, PartnerDestroyedByAnEarlierHandlerIsSkipped) {
  Kind& mover = kind(1, block);
  kind(2, block);
  mover.collision[2] = [this](Engine& e, Instance&, Instance& other) {
    calls.push_back("hit " + std::to_string(other.id));
    if (Instance* next = e.find(other.id + 1)) e.destroy(*next);
    e.create(2, 0, 0);  // made during the phase: no partner until the next frame
  };
  start_room({{1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}});
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("hit 2", "hit 4"));
}

TEST_F(Collisions, ShapelessInstancesHaveNoContacts) {
  Kind& mover = kind(1, block);
  kind(2, kNoSprite);
  kind(3, no_mask);
  mover.collision[2] = record();
  mover.collision[3] = record();
  start_room({{2, 10, 10}, {3, 10, 10}, {1, 0, 0}});
  engine.step_frame();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace ritmo::test
