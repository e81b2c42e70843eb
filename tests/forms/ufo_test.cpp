// The UFO form O_UFO: its pull follows a change of the gravity sense while it rests.
#include <gtest/gtest.h>

#include "form_world.h"

namespace ritmo::test {
namespace {

using Ufo = FormWorld;

TEST_F(Ufo, RestingWhenTheSenseTurnsItFallsToTheOtherFloorAndBack) {
  ceiling_at(500, 1000);
  Instance& ufo = on_floor(O_UFO, 1200);
  const InstanceId id = ufo.id;
  frames(2);
  EXPECT_EQ(ufo.gravity, 0);  // resting from its creation: no pull yet
  gs().grav[0] = 1;
  frames();
  EXPECT_EQ(ufo.gravity, 2);
  EXPECT_EQ(ufo.gravity_direction, 90);
  EXPECT_NEAR(ufo.vspeed, -2, 1e-9);
  frames(12);
  ASSERT_TRUE(alive(id));
  EXPECT_NEAR(top(ufo), 1000, 1);
  EXPECT_EQ(ufo.vspeed, 0);
  gs().grav[0] = 0;
  frames();
  EXPECT_EQ(ufo.gravity_direction, 270);
  EXPECT_NEAR(ufo.vspeed, 2, 1e-9);
}

TEST_F(Ufo, TheLookFollowsTheSenseAtTheNextEndOfItsAnimation) {
  gs().player[7] = 2;
  Instance& ufo = make(O_UFO, 500, 800);
  const int loop = engine.sprite(ufo.sprite).frames;
  frames(loop);
  ASSERT_STREQ(sprite_name(ufo), "S_UFO_2");
  gs().grav[0] = 1;
  frames(loop - 1);
  EXPECT_STREQ(sprite_name(ufo), "S_UFO_2");
  frames();
  EXPECT_STREQ(sprite_name(ufo), "S_ANIUFO_2");
}

}  // namespace
}  // namespace ritmo::test
