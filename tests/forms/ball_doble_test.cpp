// The double-jumper O_BALL_DOBLE, frame by frame.
#include <gtest/gtest.h>

#include "form_world.h"
#include "forms/ball_doble.h"

namespace ritmo::test {
namespace {

class BallDoble : public FormWorld {
 protected:
  // Set before a test makes its form, because the look is chosen from this slot at creation.
  BallDoble() { gs().player[2] = 2; }
};

TEST_F(BallDoble, StartsWithTwoJumpsAndItsLook) {
  Instance& form = make(O_BALL_DOBLE, 500, 300);
  // kVarJump holds the jumps left, not the jumps made.
  EXPECT_EQ(form.var[kVarJump], 2);
  EXPECT_STREQ(sprite_name(form), "S_PLAYER_01_2");
}

TEST_F(BallDoble, APressFromRestRisesTheWhole25ThenThePullActs) {
  Instance& form = on_floor(O_BALL_DOBLE, 600);
  const double rest = form.y;
  press();
  frames();
  // Resting on the floor, the form has no pull in the jump's own frame, so it rises the full 25;
  // the next frame gives -25 + 3.5 = -21.5.
  EXPECT_NEAR(form.y, rest - 25, 1e-9);
  EXPECT_EQ(form.var[kVarJump], 1);
  EXPECT_STREQ(sprite_name(form), "S_PLAYER_01_SALTO_2");
  frames();  // held: no second jump
  EXPECT_NEAR(form.vspeed, -21.5, 1e-9);
  EXPECT_EQ(form.var[kVarJump], 1);
  release();
  frames();
  EXPECT_STREQ(sprite_name(form), "S_PLAYER_01_2");
}

TEST_F(BallDoble, TheSecondPressJumpsAgainInTheAirAndAThirdDoesNothing) {
  Instance& form = make(O_BALL_DOBLE, 500, 800);
  frames(3);  // falling
  tap();
  EXPECT_EQ(form.var[kVarJump], 1);
  tap();
  EXPECT_EQ(form.var[kVarJump], 0);
  // With the count at 0 the speed just goes on from the second jump, to -25 + 10.5 = -14.5;
  // another jump would have set it back toward -25.
  press();
  frames();
  // The second jump's -25 has had two frames of pull; the third press changed nothing.
  EXPECT_NEAR(form.vspeed, -25 + 3 * 3.5, 1e-9);
  EXPECT_STREQ(sprite_name(form), "S_PLAYER_01_2");  // a press that finds no jump leaves the look
  release();
  frames();
  EXPECT_STREQ(sprite_name(form), "S_PLAYER_01_2");
}

TEST_F(BallDoble, LandingGivesBothJumpsBackAndRestsWithoutPull) {
  Instance& form = on_floor(O_BALL_DOBLE, 600, 5);
  const InstanceId form_id = form.id;
  // Emptied first, so the 2 found below can only come from the landing.
  form.var[kVarJump] = 0;
  frames(2);
  EXPECT_TRUE(alive(form_id));
  EXPECT_EQ(form.var[kVarJump], 2);
  EXPECT_NEAR(bottom(form), 600, 1);
  EXPECT_EQ(form.vspeed, 0);
  frames();
  EXPECT_EQ(form.gravity, 0);  // standing: its step clears the pull
}

TEST_F(BallDoble, UnderInvertedGravityAFallOntoABlockKills) {
  gs().grav[0] = 1;
  Instance& form = on_floor(O_BALL_DOBLE, 600, 5);
  // The id is copied before the frames run, since the form is destroyed in them and its reference
  // must not be read afterwards.
  const InstanceId form_id = form.id;
  frames(2);
  EXPECT_FALSE(alive(form_id));
}

TEST_F(BallDoble, UnderInvertedGravityAJumpIntoACeilingStopsAgainstIt) {
  gs().grav[0] = 1;
  // The gap of 20 is less than a jump's 25, so the form meets the ceiling in the frame of the
  // press.
  Instance& form = under_ceiling(O_BALL_DOBLE, 200, 20);
  const InstanceId form_id = form.id;
  // The press spends this last jump, so ending at 2 shows that the ceiling refills the count as a
  // floor does.
  form.var[kVarJump] = 1;
  press();
  frames();
  EXPECT_TRUE(alive(form_id));
  EXPECT_NEAR(top(form), 200, 1);
  EXPECT_EQ(form.vspeed, 0);
  EXPECT_EQ(form.var[kVarJump], 2);
}

TEST_F(BallDoble, ReleasingUnderHeldGravityLeavesItHeld) {
  gs().grav[0] = 2;
  make(O_BALL_DOBLE, 500, 300);
  tap();
  // The tap includes the release, which must not swap a held sense of 2 for 0 or 1.
  EXPECT_EQ(gs().grav[0], 2);
}

}  // namespace
}  // namespace ritmo::test
