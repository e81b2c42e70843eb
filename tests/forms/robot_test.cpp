// The robot O_ROBOT and its flying state O_ROBOT_VUELA, frame by frame.
#include <gtest/gtest.h>

#include "form_world.h"

namespace ritmo::test {
namespace {

class Robot : public FormWorld {
 protected:
  // A robot that has fallen onto a floor, so that it stands with the pull it fell with.
  Instance& robot_on_floor() {
    Instance& robot = landed_on_floor(O_ROBOT);
    EXPECT_EQ(robot.gravity, 4.2);
    return robot;
  }
};

TEST_F(Robot, LiftsOffWhileHeldOnAFloorAndComesDownOnRelease) {
  Instance& robot = robot_on_floor();
  const double y0 = robot.y;
  press();
  frames();
  EXPECT_EQ(robot.kind, O_ROBOT_VUELA);
  EXPECT_NEAR(robot.vspeed, -15.8, 1e-9);  // 20 up, less the pull it keeps
  EXPECT_NEAR(robot.y, y0 - 15.8, 1e-9);
  frames();
  EXPECT_NEAR(robot.y, y0 - 31.6, 1e-9);
  release();
  // Free of the floor's pull test no longer: it rises 11.6, 7.4 and 3.2, then falls.
  const double rises[] = {11.6, 7.4, 3.2, -1.0};
  double y = robot.y;
  for (double r : rises) {
    frames();
    EXPECT_EQ(robot.kind, O_ROBOT);
    EXPECT_NEAR(robot.y, y - r, 1e-9);
    y = robot.y;
  }
}

TEST_F(Robot, HeldInTheAirItLiftsOffOnTheFrameAfterItLands) {
  Instance& robot = on_floor(O_ROBOT, 1200, 6);
  press();
  frames();  // falls 4.2
  EXPECT_EQ(robot.kind, O_ROBOT);
  frames();  // lands
  EXPECT_EQ(robot.kind, O_ROBOT);
  EXPECT_EQ(robot.vspeed, 0);
  frames();
  EXPECT_EQ(robot.kind, O_ROBOT_VUELA);
}

TEST_F(Robot, ReleasedAgainstACeilingItDropsAtOnce) {
  Instance& robot = robot_on_floor();
  ceiling_at(500, top(robot) - 20);
  press();
  frames(3);  // flies up into the ceiling and is stopped there
  EXPECT_EQ(robot.kind, O_ROBOT_VUELA);
  EXPECT_EQ(robot.vspeed, 0);
  const double y = robot.y;
  release();
  frames();
  EXPECT_EQ(robot.kind, O_ROBOT);
  EXPECT_NEAR(robot.y, y + 4.2, 1e-9);
}

TEST_F(Robot, ReleasedJustBelowACeilingItMeetsItStillRisingAndDies) {
  Instance& robot = robot_on_floor();
  const InstanceId robot_id = robot.id;
  press();
  frames();
  ceiling_at(500, top(robot) - 15);  // nearer than the 22.2 the release still rises
  release();
  frames(2);
  EXPECT_FALSE(alive(robot_id));
}

TEST_F(Robot, AGravityPortalInFlightReversesItAtTheNextStep) {
  Instance& robot = robot_on_floor();
  press();
  frames();
  meet(O_GRAV_ANTI, robot);
  frames();
  EXPECT_EQ(gs().grav[0], 1);
  const double y = robot.y;
  frames();
  EXPECT_NEAR(robot.vspeed, 24.2, 1e-9);  // 20 down plus the old floor's pull
  EXPECT_NEAR(robot.y, y + 24.2, 1e-9);
}

TEST_F(Robot, UnderHeldGravityItNeitherPullsNorLiftsOff) {
  gs().grav[0] = 2;
  Instance& robot = make(O_ROBOT, 500, 300);
  press();
  frames(3);
  EXPECT_EQ(robot.kind, O_ROBOT);
  EXPECT_EQ(robot.y, 300);
  EXPECT_EQ(robot.gravity, 0);
}

TEST_F(Robot, ChoosesItsLookAtTheEndOfEachAnimationBySense) {
  gs().player[5] = 2;
  Instance& robot = make(O_ROBOT, 500, 300);
  EXPECT_STREQ(sprite_name(robot), "S_ROBOT_1");  // the kind's own look until then
  const int frames_per_loop = engine.sprite(robot.sprite).frames;
  frames(frames_per_loop);
  EXPECT_STREQ(sprite_name(robot), "S_ROBOT_2");
  gs().grav[0] = 1;
  frames(frames_per_loop);
  EXPECT_STREQ(sprite_name(robot), "S_ANTIROBOT_2");
  gs().grav[0] = 2;
  frames(frames_per_loop);
  EXPECT_STREQ(sprite_name(robot), "S_ROBOT_2");
}

TEST_F(Robot, TheFlyingStateShowsItsFamilyAndKeepsItUnderHeldGravity) {
  gs().player[5] = 4;
  Instance& robot = robot_on_floor();
  press();
  frames();
  EXPECT_STREQ(sprite_name(robot), "S_ROBOT_VUELA_4");
  gs().grav[0] = 2;
  frames(engine.sprite(robot.sprite).frames);
  EXPECT_STREQ(sprite_name(robot), "S_ROBOT_VUELA_4");
  gs().grav[0] = 1;
  frames(engine.sprite(robot.sprite).frames);
  EXPECT_STREQ(sprite_name(robot), "S_ANTIROBOT_VUELA_4");
}

}  // namespace
}  // namespace ritmo::test
