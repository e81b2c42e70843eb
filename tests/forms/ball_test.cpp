// The ball form O_BALL, frame by frame.
#include <gtest/gtest.h>

#include "form_world.h"

namespace ritmo::test {
namespace {

using Ball = FormWorld;

TEST_F(Ball, CreatedInTheAirHasNoPullUntilItsFirstStep) {
  Instance& ball = make(O_BALL, 500, 300);
  EXPECT_EQ(ball.gravity, 0);
  const double y = ball.y;
  frames();
  EXPECT_EQ(ball.gravity, 4.2);
  EXPECT_EQ(ball.gravity_direction, 270);
  EXPECT_NEAR(ball.vspeed, 4.2, 1e-9);
  frames(2);
  EXPECT_NEAR(ball.vspeed, 12.6, 1e-9);
  EXPECT_NEAR(ball.y, y + 4.2 + 8.4 + 12.6, 1e-9);
}

TEST_F(Ball, JumpsFromStandingAndAgainOnTheFrameAfterALandingWhileHeld) {
  Instance& ball = on_floor(O_BALL, 600);
  const InstanceId ball_id = ball.id;
  const double rest = ball.y;
  press();
  frames();
  EXPECT_EQ(ball.vspeed, -30);
  EXPECT_NEAR(ball.y, rest - 30, 1e-9);
  frames();
  EXPECT_NEAR(ball.vspeed, -25.8, 1e-9);  // the pull comes with the first step in the air
  // Up and down under 4.2: the ball meets the floor again on the 16th frame of the jump.
  frames(13);
  EXPECT_NEAR(ball.y, rest - 9, 1e-6);
  EXPECT_GT(ball.vspeed, 0);
  frames();
  EXPECT_NEAR(ball.y, rest, 1);
  EXPECT_EQ(ball.vspeed, 0);
  // It kept its pull while landing, so this jump is 4.2 slower from its first frame.
  frames();
  EXPECT_NEAR(ball.vspeed, -25.8, 1e-9);
  EXPECT_NEAR(ball.y, rest - 25.8, 1);
  EXPECT_TRUE(alive(ball_id));
}

TEST_F(Ball, UnderInvertedGravityItJumpsDownFromTheCeiling) {
  gs().grav[0] = 1;
  Instance& ball = under_ceiling(O_BALL, 200);
  const double rest = ball.y;
  press();
  frames();
  EXPECT_EQ(ball.vspeed, 30);
  EXPECT_NEAR(ball.y, rest + 30, 1e-9);
  frames();
  EXPECT_EQ(ball.gravity, -4.2);  // a negative pull downward: it pulls up
  EXPECT_EQ(ball.gravity_direction, 270);
  EXPECT_NEAR(ball.vspeed, 25.8, 1e-9);
}

TEST_F(Ball, RestingOnAFloorWhenGravTurnsItFallsUpward) {
  Instance& ball = on_floor(O_BALL, 600);
  const InstanceId ball_id = ball.id;
  const double rest = ball.y;
  gs().grav[0] = 1;
  frames();
  EXPECT_NEAR(ball.y, rest - 4.2, 1e-9);
  EXPECT_TRUE(alive(ball_id));
}

TEST_F(Ball, HangsUnderHeldGravityUntilTheButtonIsReleased) {
  Instance& ball = make(O_BALL, 500, 300);
  frames(3);
  gs().grav[0] = 2;
  press();
  frames();
  const double y = ball.y;
  EXPECT_EQ(ball.speed(), 0);
  EXPECT_EQ(ball.vspeed, 0);
  EXPECT_EQ(ball.gravity, 0);
  EXPECT_EQ(ball.gravity_direction, 0);
  frames(5);
  EXPECT_EQ(ball.y, y);
  release();
  frames();
  EXPECT_EQ(gs().grav[0], 0);
  EXPECT_NEAR(ball.y, y + 4.2, 1e-9);  // the release comes before the step, which pulls again
}

TEST_F(Ball, HazardsStillKillItWhileItHangs) {
  gs().grav[0] = 2;
  Instance& ball = make(O_BALL, 500, 300);
  const InstanceId ball_id = ball.id;
  meet(O_ENEMIGO_01 + 5, ball);
  frames();
  EXPECT_FALSE(alive(ball_id));
  EXPECT_EQ(engine.count(O_MUERTE), 1);
}

TEST_F(Ball, ReleaseOutsideHeldGravityChangesNothing) {
  gs().grav[0] = 1;
  make(O_BALL, 500, 300);
  tap();
  EXPECT_EQ(gs().grav[0], 1);
}

TEST_F(Ball, ChoosesItsLookAtCreationOnly) {
  gs().player[1] = 3;
  Instance& ball = make(O_BALL, 500, 300);
  EXPECT_STREQ(sprite_name(ball), "S_BALL_3");
  EXPECT_EQ(ball.image_index, 0);
  EXPECT_EQ(ball.image_speed, 1);
  gs().player[1] = 7;
  Instance& other = make(O_BALL, 700, 300);
  EXPECT_EQ(other.sprite, engine.kind(O_BALL).sprite);  // a value outside 1..5 keeps the sprite
}

TEST_F(Ball, DropsATrailPieceEveryFrameAtItsPlace) {
  Instance& ball = make(O_BALL, 500, 300);
  for (int f = 1; f <= 3; ++f) {
    frames();
    EXPECT_EQ(engine.count(O_Estela_Wave), f);
  }
  Instance* newest = engine.instances(O_Estela_Wave).back();
  EXPECT_EQ(newest->x, ball.x);
  EXPECT_EQ(newest->y, ball.y);
  EXPECT_NEAR(newest->speed(), 18, 1e-9);
  EXPECT_NEAR(newest->direction(), 180, 1e-9);
}

TEST_F(Ball, BackspaceLeavesForTheMainMenu) {
  make(O_BALL, 500, 300);
  engine.input_key(8);
  frames();
  EXPECT_EQ(engine.room_name(), "R_MENU_PRINCIPAL");
}

}  // namespace
}  // namespace ritmo::test
