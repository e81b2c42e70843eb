// The gravity ball O_BALL_GRAVITY, frame by frame.
#include <gtest/gtest.h>

#include "form_world.h"

namespace ritmo::test {
namespace {

class BallGravity : public FormWorld {
 protected:
  // A gravity ball fallen onto a floor at 1200 under a ceiling at 1000.
  Instance& ball_between_floors() {
    ceiling_at(500, 1000);
    return landed_on_floor(O_BALL_GRAVITY, 1200);
  }
};

TEST_F(BallGravity, APressWhileStandingFlipsItUpToTheCeiling) {
  Instance& ball = ball_between_floors();
  const InstanceId ball_id = ball.id;
  const double y0 = ball.y;
  press();
  frames();
  EXPECT_EQ(gs().grav[0], 1);
  EXPECT_NEAR(ball.vspeed, -5.2, 1e-9);
  EXPECT_NEAR(ball.y, y0 - 5.2, 1e-9);
  frames();
  EXPECT_NEAR(ball.vspeed, -9.4, 1e-9);
  EXPECT_NEAR(ball.y, y0 - 14.6, 1e-9);
  frames(8);
  EXPECT_TRUE(alive(ball_id));
  EXPECT_NEAR(top(ball), 1000, 1);
  EXPECT_EQ(ball.vspeed, 0);
  // And a second press sends it back down.
  release();
  frames();
  press();
  frames();
  EXPECT_EQ(gs().grav[0], 0);
  EXPECT_NEAR(ball.vspeed, 5.2, 1e-9);
}

TEST_F(BallGravity, AfterAFlipTheLookFollowsAtTheEndOfTheAnimation) {
  gs().player[6] = 3;
  Instance& ball = ball_between_floors();
  const int loop = engine.sprite(ball.sprite).frames;
  frames(loop);
  ASSERT_STREQ(sprite_name(ball), "S_BALL_GRAVITY_3");
  const double index = ball.image_index;
  press();
  frames();
  EXPECT_STREQ(sprite_name(ball), "S_BALL_GRAVITY_3");
  frames(loop - 1 - static_cast<int>(index));
  EXPECT_STREQ(sprite_name(ball), "S_ANTIBALL_GRAVITY_3");
}

TEST_F(BallGravity, UnderHeldGravityItHangsUntilTheGravityPad) {
  gs().grav[0] = 2;
  Instance& ball = make(O_BALL_GRAVITY, 500, 300);
  const SpriteId look = ball.sprite;
  press();
  frames(engine.sprite(look).frames + 1);
  EXPECT_EQ(ball.y, 300);
  EXPECT_EQ(ball.gravity, 0);
  EXPECT_EQ(ball.sprite, look);  // no look is chosen under held gravity
  release();
  Instance& pad = meet(O_PAD_GRAV, ball);
  frames();
  EXPECT_EQ(gs().grav[0], 0);
  EXPECT_EQ(ball.vspeed, 25);
  EXPECT_EQ(ball.y, 300);
  engine.destroy(pad);  // gone before it could flip the sense back
  frames();
  EXPECT_NEAR(ball.vspeed, 29.2, 1e-9);  // falling under its own pull again
}

TEST_F(BallGravity, StandingWhenGravTurnsItFallsUpward) {
  Instance& ball = ball_between_floors();
  const double y0 = ball.y;
  gs().grav[0] = 1;
  frames();
  // The downward pull stays until the step sets the upward one: here at once.
  EXPECT_EQ(ball.gravity_direction, 90);
  EXPECT_NEAR(ball.y, y0 - 4.2, 1e-9);
}

}  // namespace
}  // namespace ritmo::test
