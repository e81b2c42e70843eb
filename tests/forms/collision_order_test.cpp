// A form resting on a floor meets the floor before what lies on it: the pull carries it into the
// block each frame, the block lands it, and only then does the pad, portal or gravity portal act.
#include <gtest/gtest.h>

#include "form_world.h"

namespace ritmo::test {
namespace {

class RestingOnAFloor : public FormWorld {
 protected:
  // A form that fell onto a floor and rests there with its pull.
  Instance& resting(int kind) {
    Instance& form = landed_on_floor(kind);
    EXPECT_GT(form.gravity, 0);
    return form;
  }
};

TEST_F(RestingOnAFloor, AJumpPadOnTheFloorKicks) {
  Instance& ball = resting(O_BALL);
  const InstanceId ball_id = ball.id;
  meet(O_PAD_30, ball);
  frames();
  ASSERT_TRUE(alive(ball_id));
  EXPECT_EQ(ball.vspeed, -30);
  frames();
  EXPECT_TRUE(alive(ball_id));
  EXPECT_LT(bottom(ball), 1200 - 20);
}

TEST_F(RestingOnAFloor, AGravityPortalOnTheFloorDoesNotKill) {
  Instance& ball = resting(O_BALL_GRAVITY);
  const InstanceId ball_id = ball.id;
  meet(O_GRAV_ANTI, ball);
  frames();
  ASSERT_TRUE(alive(ball_id));
  EXPECT_EQ(gs().grav[0], 1);
  frames(2);
  EXPECT_TRUE(alive(ball_id));
  EXPECT_LT(bottom(ball), 1200);  // on its way up to the next floor
}

TEST_F(RestingOnAFloor, APortalOnTheFloorMakesItsFormStandOnTheFloor) {
  Instance& ball = resting(O_BALL);
  meet(O_PLAYER_C_FIRST, ball);  // into the double-jumper
  frames();
  Instance* made = only(O_BALL_DOBLE);
  ASSERT_NE(made, nullptr);
  EXPECT_NEAR(bottom(*made), 1200, 1);
  EXPECT_FALSE(engine.place_free(*made, made->x, made->y + 1));  // standing, not inside
  EXPECT_TRUE(engine.place_free(*made, made->x, made->y));
  const InstanceId id = made->id;
  frames(5);
  EXPECT_TRUE(alive(id));
  press();
  frames();
  ASSERT_TRUE(alive(id));
  EXPECT_LT(bottom(*engine.find(id)), 1200 - 20);
}

}  // namespace
}  // namespace ritmo::test
