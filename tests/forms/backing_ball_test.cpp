// The gravity-flip ball O__BACKING_BALL: its pull follows the world speed from the next step.
#include <gtest/gtest.h>

#include "form_world.h"

namespace ritmo::test {
namespace {

using BackingBall = FormWorld;

TEST_F(BackingBall, ASpeedTriggerChangesThePullFromTheNextStep) {
  Instance& ball = make(O__BACKING_BALL, 500, 800);
  frames();
  EXPECT_NEAR(ball.gravity, 2.4, 1e-9);
  Instance& trigger = meet(O_VELOCIDAD_6, ball);
  frames();
  EXPECT_EQ(gs().velocidad[0], 6);
  EXPECT_NEAR(ball.gravity, 2.4, 1e-9);  // this frame's step came before the trigger
  engine.destroy(trigger);
  frames();
  EXPECT_NEAR(ball.gravity, 4.4, 1e-9);
  EXPECT_NEAR(ball.vspeed, 2.4 + 2.4 + 4.4, 1e-9);
}

// A flip during a fast fall does not jump: the ball goes on falling, slows down, turns back.
TEST_F(BackingBall, AFlipMidFallKeepsTheSpeedAndTurnsThePull) {
  Instance& ball = make(O__BACKING_BALL, 500, 800);
  frames(10);
  const double falling = ball.vspeed;
  const double y = ball.y;
  press();
  frames();
  EXPECT_NEAR(ball.vspeed, falling - 2.4, 1e-9);
  EXPECT_GT(ball.y, y);
  EXPECT_EQ(ball.gravity_direction, 90);
}

}  // namespace
}  // namespace ritmo::test
