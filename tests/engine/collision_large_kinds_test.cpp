// Partner kinds with many instances take a faster path through the collision phase; every rule
// must hold there as with a few. Each case runs with each partner kind padded by far-away members,
// once with so many that the room takes the engine's large-room paths.
#include <functional>

#include "engine_fixture.h"

namespace ritmo::test {
namespace {

using ::testing::ElementsAre;

constexpr int kActor = 1, kLate = 2, kPartner = 10, kOther = 11;

class LargeKinds : public EngineTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    kind(kActor, block);
    kind(kLate, block);
    kind(kPartner, block);
    kind(kOther, block);
  }
  // Placements, then the padding: members of both partner kinds far below, touching nothing.
  void start(std::vector<Placement> placements) {
    for (int i = 0; i < GetParam(); ++i) {
      placements.push_back({kPartner, 100.0 * i, 5000});
      placements.push_back({kOther, 100.0 * i, 6000});
    }
    start_room(std::move(placements), 960, 10000);
  }
  CollisionHandler record(const std::string& who) {
    return [this, who](Engine&, Instance&, Instance& other) {
      calls.push_back(who + " " + std::to_string(other.id));
    };
  }
};

TEST_P(LargeKinds, HandlerMovingTheInstanceDecidesItsLaterPairs) {
  engine.kind(kActor).collision[kPartner] = [this](Engine&, Instance& self, Instance& other) {
    calls.push_back("hit " + std::to_string(other.id));
    self.x = 300;  // off 2, onto 3
  };
  start({{kActor, 0, 0}, {kPartner, 0, 0}, {kPartner, 0, 0}, {kPartner, 300, 0}});
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("hit 2", "hit 4"));
}

TEST_P(LargeKinds, PartnerMovedByOneActorIsMetWhereItIsByTheNext) {
  engine.kind(kActor).collision[kPartner] = [](Engine&, Instance&, Instance& other) { other.x = 500; };
  engine.kind(kLate).collision[kPartner] = record("late");
  // Actor 1 pushes partner 2 from under itself onto late actor 4; late actor 3 stays behind.
  start({{kActor, 0, 0}, {kPartner, 0, 0}, {kLate, 0, 0}, {kLate, 500, 0}});
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("late 2"));
}

TEST_P(LargeKinds, InstanceReachedThroughTheEngineIsMetWhereItIsMoved) {
  engine.kind(kActor).collision[kPartner] = [this](Engine& e, Instance& self, Instance& other) {
    calls.push_back("hit " + std::to_string(other.id));
    if (other.id == 2) {
      e.find(4)->x = self.x;     // brought onto the actor
      e.destroy(*e.find(3));     // and one taken away
    }
  };
  start({{kActor, 0, 0}, {kPartner, 0, 0}, {kPartner, 0, 0}, {kPartner, 700, 0}});
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("hit 2", "hit 4"));
}

TEST_P(LargeKinds, PartnerChangedIntoAnotherKindIsMetAsThatKindLaterInThePhase) {
  engine.kind(kActor).collision[kPartner] = [](Engine& e, Instance&, Instance& other) {
    e.change_kind(other, kOther);
  };
  engine.kind(kLate).collision[kPartner] = record("late as partner");
  engine.kind(kLate).collision[kOther] = record("late as other");
  // A late actor far off looks at the other kind first, before the change.
  start({{kLate, 900, 0}, {kActor, 0, 0}, {kPartner, 0, 0}, {kLate, 0, 0}});
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("late as other 3"));
}

TEST_P(LargeKinds, InstanceChangedByItsOwnHandlerIsMetAsItsNewKindLaterInThePhase) {
  engine.kind(kActor).collision[kPartner] = [](Engine& e, Instance& self, Instance&) {
    e.change_kind(self, kOther);
  };
  engine.kind(kLate).collision[kOther] = record("late as other");
  start({{kLate, 900, 0}, {kActor, 0, 0}, {kPartner, 0, 0}, {kLate, 0, 0}});
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("late as other 2"));
}

TEST_P(LargeKinds, SolidPutBackAndOrderHold) {
  engine.kind(kOther).solid = true;
  engine.kind(kActor).collision[kPartner] = [this](Engine&, Instance& self, Instance& other) {
    calls.push_back("partner " + std::to_string(other.id) + " y " + std::to_string(static_cast<int>(self.y)));
  };
  engine.kind(kActor).collision[kOther] = [this](Engine&, Instance& self, Instance& other) {
    calls.push_back("solid " + std::to_string(other.id) + " y " + std::to_string(static_cast<int>(self.y)));
  };
  start({{kPartner, 0, 50}, {kOther, 0, 100}, {kActor, 0, 10}});
  engine.first(kActor)->set_vspeed(60);  // into both; put back to 10, where only 1 still overlaps
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("solid 2 y 10", "partner 1 y 10"));
}

// A partner's own step (or its motion) changes its place or shape after the kind's index was
// made: the collision phase meets it where it now reaches.
TEST_P(LargeKinds, PartnerChangedByItsOwnStepIsMetWhereItNowReaches) {
  const SpriteId wide = add_sprite("wide", 400, 60, 300, 0, 1);  // reaches 300 px to the left
  const SpriteId bar = add_sprite("bar", 240, 10, 0, 0, 1);
  const struct {
    const char* change;
    SpriteId sprite;
    std::function<void(Instance&)> apply;
  } cases[] = {
      {"place", block, [](Instance& p) { p.x = 30; }},
      {"scale", block, [](Instance& p) { p.image_xscale = -4; }},
      {"sprite", block, [wide](Instance& p) { p.sprite = wide; }},
      {"angle", bar, [](Instance& p) { p.image_angle = 180; }},
      {"own speed", block, [](Instance& p) { p.set_hspeed(-180); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    calls.clear();
    // Known through the handlers only: an instance handed to the test would keep the index unused.
    InstanceId partner = kNoInstance;
    bool armed = false;  // not in the first frame
    engine.kind(kPartner).create = [&](Engine&, Instance& self) {
      if (self.y != 20) return;  // padding
      partner = self.id;
      self.sprite = c.sprite;
    };
    engine.kind(kPartner).step = [&](Engine&, Instance& self) {
      if (armed && self.id == partner) c.apply(self);
    };
    engine.kind(kActor).collision[kPartner] = record("hit");
    start({{kActor, 0, 0}, {kPartner, 200, 20}});
    engine.step_frame();  // the index is made, with the partner out of reach
    ASSERT_THAT(calls, ElementsAre());
    armed = true;
    engine.step_frame();
    EXPECT_THAT(calls, ElementsAre("hit " + std::to_string(partner)));
  }
}

INSTANTIATE_TEST_SUITE_P(Engine, LargeKinds, ::testing::Values(0, 100, 5000),
                         [](const auto& info) { return "padding_" + std::to_string(info.param); });

}  // namespace
}  // namespace ritmo::test
