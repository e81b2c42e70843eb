// The anti-jump form O_ANTI_JUMP: its size with the button, and the jump that each release gives.
#include <gtest/gtest.h>

#include "form_world.h"

namespace ritmo::test {
namespace {

using AntiJump = FormWorld;

TEST_F(AntiJump, ATapOnAFloorLiftsIt91PixelsInSevenFrames) {
  Instance& form = on_floor(O_ANTI_JUMP, 1200);
  const double rest = form.y;
  press();
  release();
  frames(7);
  EXPECT_NEAR(form.y, rest - 91, 1e-9);
  EXPECT_NEAR(form.vspeed, -1, 1e-9);
}

// Shrunk about its centre it falls onto its floor; grown back there it reaches 21 pixels into
// the block, and the release's jump carries it out in the same frame.
TEST_F(AntiJump, ShrunkOnAFloorItGrowsBackOutOfTheBlock) {
  Instance& form = on_floor(O_ANTI_JUMP, 1200);
  const InstanceId id = form.id;
  const double full_height = box(form).max_y - box(form).min_y;
  press();
  frames(4);
  EXPECT_EQ(form.image_xscale, 0.3);
  EXPECT_EQ(form.image_yscale, 0.3);
  EXPECT_NEAR(box(form).max_y - box(form).min_y, 0.3 * full_height, 1e-9);
  EXPECT_NEAR(bottom(form), 1200, 1);
  EXPECT_EQ(form.vspeed, 0);
  release();
  frames();
  ASSERT_TRUE(alive(id));
  EXPECT_EQ(form.image_xscale, 1);
  EXPECT_EQ(form.vspeed, -25);
  EXPECT_LT(bottom(form), 1200);  // out of the block already
  frames(6);
  EXPECT_LT(bottom(form), 1200 - 60);
}

TEST_F(AntiJump, AReleaseWhosePressCameBeforeItStillJumpsAndGrows) {
  engine.input_reset(true);  // the button went down under an earlier form
  Instance& form = make(O_ANTI_JUMP, 500, 800);
  form.image_xscale = form.image_yscale = 0.3;
  frames();
  release();
  frames();
  EXPECT_EQ(form.image_xscale, 1);
  EXPECT_NEAR(form.vspeed, -21, 1e-9);
}

// An orb fired with the button held gives its speed; the release then replaces it.
TEST_F(AntiJump, TheReleaseReplacesAnOrbsThrow) {
  Instance& form = make(O_ANTI_JUMP, 500, 800);
  press();
  meet(ORBE_SALTO_30, form);
  frames();
  EXPECT_EQ(form.vspeed, -30);
  release();
  frames();
  EXPECT_NEAR(form.vspeed, -21, 1e-9);
}

TEST_F(AntiJump, ASizePortalWhileShrunkChangesScalaNotTheForm) {
  Instance& form = make(O_ANTI_JUMP, 500, 800);
  press();
  Instance& portal = meet(O_SCALA_GRANDE, form);
  frames();
  EXPECT_EQ(gs().scala[0], 2);
  EXPECT_EQ(portal.kind, O_PORTAL_USADO);
  EXPECT_EQ(form.image_xscale, 0.3);
}

}  // namespace
}  // namespace ritmo::test
