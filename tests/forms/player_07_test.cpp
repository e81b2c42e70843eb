// The two-lane form O_PLAYER_07: the lane is the gravity sense, a press jumps to the other lane
// in the frame of the press, and the form passes exactly five hazards and one block.
#include <gtest/gtest.h>

#include <set>

#include "form_world.h"

namespace ritmo::test {
namespace {

using PlayerSeven = FormWorld;

constexpr double kUpper = 122, kLower = 378;

TEST_F(PlayerSeven, StartsInTheUpperLaneWhateverTheSenseWas) {
  gs().grav[0] = 1;
  Instance& form = make(O_PLAYER_07, 250, 300);
  EXPECT_EQ(gs().grav[0], 0);
  EXPECT_EQ(form.y, 300);  // it takes its lane at its first step
  frames();
  EXPECT_EQ(form.x, 250);
  EXPECT_EQ(form.y, kUpper);
}

TEST_F(PlayerSeven, EachPressSwapsTheLaneInItsOwnFrame) {
  Instance& form = make(O_PLAYER_07, 250, 300);
  frames();
  // frame by frame: the button down or up, then the lane and the sense after that frame
  const struct {
    bool down;
    double y;
    int grav;
  } script[] = {{true, kLower, 1}, {false, kLower, 1}, {true, kUpper, 0}, {true, kUpper, 0},
                {true, kUpper, 0}, {false, kUpper, 0}, {true, kLower, 1}};
  for (const auto& s : script) {
    if (s.down) press();
    else release();
    frames();
    EXPECT_EQ(form.y, s.y);
    EXPECT_EQ(gs().grav[0], s.grav);
    EXPECT_EQ(form.speed(), 0);
  }
}

TEST_F(PlayerSeven, AnythingThatMovesItIsUndoneAtTheNextStep) {
  Instance& form = make(O_PLAYER_07, 250, 300);
  frames();
  form.x = 600;
  form.y = 10;
  frames();
  EXPECT_EQ(form.x, 250);
  EXPECT_EQ(form.y, kUpper);
}

TEST_F(PlayerSeven, UnderHeldGravityItStaysAndPressesDoNothing) {
  Instance& form = make(O_PLAYER_07, 250, 300);
  frames();
  gs().grav[0] = 2;
  form.y = 200;
  tap();
  EXPECT_EQ(form.y, 200);
  EXPECT_EQ(gs().grav[0], 2);
}

// Every hazard and block in either lane: the five hazards and block 92 pass, the rest kill.
TEST_F(PlayerSeven, PassesFiveHazardsAndOneBlockInEitherLane) {
  const std::set<int> passes = {48, 49, 54, 63, 75, 92};
  for (double lane : {kUpper, kLower}) {
    for (int n = O_ENEMIGO_FIRST; n <= O_PISO_LAST; ++n) {
      SCOPED_TRACE(n);
      gs().grav[0] = lane == kUpper ? 0 : 1;
      Instance& form = make(O_PLAYER_07, 250, lane);
      const InstanceId form_id = form.id;
      gs().grav[0] = lane == kUpper ? 0 : 1;
      Instance& element = meet(n, form);
      const InstanceId element_id = element.id;
      frames();
      EXPECT_EQ(alive(form_id), passes.count(n) == 1) << "lane " << lane;
      EXPECT_TRUE(alive(element_id));
      if (alive(form_id)) engine.destroy(form);
      engine.destroy(element);
      for (Instance* death : engine.instances(O_MUERTE)) engine.destroy(*death);
    }
  }
}

TEST_F(PlayerSeven, TheNextFormInheritsTheSenseOfTheLaneItLeft) {
  for (bool lower : {false, true}) {
    SCOPED_TRACE(lower);
    Instance& form = make(O_PLAYER_07, 250, 300);
    frames();
    if (lower) press();
    frames();
    release();
    meet(O_PLAYER_C_09, form);
    frames();
    Instance* ball = only(O_BALL);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->y, lower ? kLower : kUpper);
    EXPECT_EQ(gs().grav[0], lower ? 1 : 0);
    engine.destroy(*ball);
    frames();
  }
}

}  // namespace
}  // namespace ritmo::test
