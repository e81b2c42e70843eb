// Motion: pull before move, exact directions, speed and direction as one velocity, motion shared
// by kinds.
#include <cmath>

#include "engine_fixture.h"
#include "platform/geometry.h"

namespace ritmo::test {
namespace {

struct PullCase {
  double vspeed, gravity, gravity_direction;
  double moved_y;  // change of y in the frame
};

class Pull : public EngineTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(Pull, IsAddedToTheVelocityBeforeTheMove) {
  const PullCase& c = GetParam();
  kind(1);
  start_room({{1, 100, 300}});
  Instance& inst = *engine.first(1);
  inst.set_vspeed(c.vspeed);
  inst.gravity = c.gravity;
  inst.gravity_direction = c.gravity_direction;
  engine.step_frame();
  EXPECT_DOUBLE_EQ(inst.y, 300 + c.moved_y);
  EXPECT_EQ(inst.yprevious, 300);
  EXPECT_EQ(inst.x, 100);
}

INSTANTIATE_TEST_SUITE_P(Engine, Pull,
                         ::testing::Values(PullCase{-30, 4.2, 270, -25.8},  // a jump off the floor
                                           PullCase{0, 4.2, 270, 4.2},
                                           PullCase{0, -4.2, 270, -4.2},  // negative pulls the other way
                                           PullCase{30, 4.2, 90, 25.8}));

struct DirectionCase {
  double direction;
  double hspeed, vspeed;  // for speed 10
  double normalized;
};

class ExactDirections : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(ExactDirections, MultiplesOfNinetyAreExact) {
  const DirectionCase& c = GetParam();
  Instance inst;
  inst.set_motion(c.direction, 10);
  EXPECT_EQ(inst.hspeed, c.hspeed);
  EXPECT_EQ(inst.vspeed, c.vspeed);
  EXPECT_EQ(inst.direction(), c.normalized);
  EXPECT_EQ(point_direction(0, 0, c.hspeed, c.vspeed), c.normalized);
}

INSTANTIATE_TEST_SUITE_P(Engine, ExactDirections,
                         ::testing::Values(DirectionCase{0, 10, 0, 0}, DirectionCase{90, 0, -10, 90},
                                           DirectionCase{180, -10, 0, 180},
                                           DirectionCase{270, 0, 10, 270},
                                           DirectionCase{360, 10, 0, 0},
                                           DirectionCase{-90, 0, 10, 270},
                                           DirectionCase{450, 0, -10, 90}));

TEST(Motion, StraightMotionNeverDrifts) {
  Engine engine;
  engine.define_kind(1, "mover");
  RoomDef r;
  r.name = "r";
  engine.add_room(r);
  engine.start(0);
  Instance& inst = engine.create(1, 5000, 250, 10, 180);
  for (int f = 0; f < 300; ++f) engine.step_frame();
  EXPECT_EQ(inst.x, 2000);
  EXPECT_EQ(inst.y, 250);
}

TEST(Motion, SpeedAndDirectionAreViewsOfOneVelocity) {
  Instance inst;
  inst.set_motion(90, 5);
  inst.set_speed(0);
  EXPECT_EQ(inst.direction(), 90);  // kept while stopped
  inst.set_speed(3);
  EXPECT_EQ(inst.vspeed, -3);
  inst.set_hspeed(3);
  EXPECT_DOUBLE_EQ(inst.direction(), 45);
  EXPECT_DOUBLE_EQ(inst.speed(), std::sqrt(18.0));
  inst.set_direction(180);
  EXPECT_DOUBLE_EQ(inst.hspeed, -std::sqrt(18.0));
  EXPECT_EQ(inst.vspeed, 0);
}

TEST(Motion, HeadingForOwnPositionIsDirectionZero) {
  EXPECT_EQ(point_direction(7, 7, 7, 7), 0);
  Engine engine;
  Instance inst;
  inst.x = inst.y = 40;
  engine.move_towards_point(inst, 40, 40, 4);
  EXPECT_EQ(inst.direction(), 0);
  engine.move_towards_point(inst, 40, 0, 4);
  EXPECT_EQ(inst.vspeed, -4);
}

// Instances of kinds that share a motion take it on at their turn in the step phase, as
// set_motion gives it, before their own step handler; a handler that changes what the source reads
// changes it for the instances after it; a source with no answer leaves the motion alone.
TEST_F(EngineTest, SharedMotionIsTakenOnAtEachInstancesTurn) {
  int speed = 3;
  int asked = 0;
  const auto shared = std::make_shared<const MotionSource>([&](Engine&, double& d, double& s) {
    ++asked;
    if (speed < 0) return false;
    d = 180;
    s = speed;
    return true;
  });
  Kind& moving = kind(1, block);
  moving.step_motion = shared;
  Kind& also = kind(2, block);
  also.step_motion = shared;
  also.step = [&](Engine&, Instance& self) {
    calls.push_back("step h " + std::to_string(static_cast<int>(self.hspeed)));
    speed = 5;
  };
  start_room({{1, 100, 0}, {1, 200, 0}, {2, 300, 0}, {1, 400, 0}});
  engine.step_frame();
  EXPECT_THAT(calls, ::testing::ElementsAre("step h -3"));
  std::vector<double> hspeeds, xs;
  for (Instance* i : engine.instances()) {
    hspeeds.push_back(i->hspeed);
    xs.push_back(i->x);
  }
  EXPECT_THAT(hspeeds, ::testing::ElementsAre(-3, -3, -3, -5));
  EXPECT_THAT(xs, ::testing::ElementsAre(97, 197, 297, 395));
  EXPECT_EQ(asked, 2);  // once, and again after the handler
  Instance& first = *engine.first(1);
  Instance expected;
  expected.set_motion(180, 5);
  EXPECT_EQ(first.vspeed, expected.vspeed);  // -0, as set_motion gives it
  EXPECT_EQ(std::signbit(first.vspeed), std::signbit(expected.vspeed));
  EXPECT_EQ(first.direction(), 180);
  speed = -1;
  first.set_hspeed(2);
  engine.step_frame();
  EXPECT_EQ(first.hspeed, 2);
}

}  // namespace
}  // namespace ritmo::test
