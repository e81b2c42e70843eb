// Form portals: their looks, scrolling, removal and the effect they leave.
#include <gtest/gtest.h>

#include "level_fixture.h"

namespace ritmo::test {
namespace {

// Ties a portal kind to the player slot that holds the chosen look of its form and to the sprite
// names of that form. The table drives the tests of looks taken at creation; the shooter and the
// wave portal follow other rules and have tests of their own. The remaining tests move portals
// through a room and check the effect left behind when one is destroyed.
struct PortalLook {
  int portal;
  int slot;
  const char* family;  // variant v is family + v; the wave's variant 1 is "S_WAVE"
};

const PortalLook kLooks[] = {
    {22, 2, "S_PLAYER_01_"}, {23, 3, "S_PLAYER_02_"}, {24, 4, "S_PLAYER_03_"},
    {26, 8, "S_PLAYER_05_"}, {27, 11, "S_PLAYER_06_"}, {28, 13, "S_PLAYER_07_"},
    {30, 1, "S_BALL_"},      {31, 5, "S_ROBOT_"},      {32, 7, "S_UFO_"},
    {33, 6, "S_BALL_GRAVITY_"}, {35, 10, "S_NAVE_"},   {36, 12, "S_SPIDER_"},
};

std::string variant(const char* family, int v) { return family + std::to_string(v); }

TEST(Portals, EachChoosesTheTargetFormsLookFromItsSlotAtCreationWhateverTheGravity) {
  for (const PortalLook& look : kLooks) {
    for (int v : {1, 3, 5}) {
      LevelWorld w;
      w.add_room("R_LEVEL", {});
      w.start("R_LEVEL");
      // The slot is set before the portal is created, because the look is read at creation. The
      // gravity value is set as well, to show that it does not change the choice.
      w.gs().player[look.slot] = v;
      w.gs().grav[0] = 1;
      const SpriteId expected = w.sprite(variant(look.family, v));
      // Without this check a missing sprite could equal a portal that has no sprite, and the
      // comparison below would pass for nothing.
      ASSERT_NE(expected, kNoSprite) << variant(look.family, v) << " (the forms' sprites)";
      Instance& p = w.engine.create(look.portal, 500, 270);
      EXPECT_EQ(p.sprite, expected) << look.portal << " " << v;
      EXPECT_DOUBLE_EQ(p.image_index, 0);
      EXPECT_DOUBLE_EQ(p.image_speed, 1);
    }
  }
}

TEST(Portals, ASlotWithoutAVariantKeepsTheKindsOwnPicture) {
  for (const PortalLook& look : kLooks) {
    LevelWorld w;
    w.add_room("R_LEVEL", {});
    w.start("R_LEVEL");
    w.gs().player[look.slot] = 0;
    Instance& p = w.engine.create(look.portal, 500, 270);
    EXPECT_EQ(p.sprite, w.engine.kind(look.portal).sprite) << look.portal;
    EXPECT_NE(p.sprite, kNoSprite);
  }
}

TEST(Portals, TheShooterPortalAlwaysShowsItsOwnPicture) {
  LevelWorld w;
  w.add_room("R_LEVEL", {at(O_PLAYER_C_04, 500, 270)});
  w.start("R_LEVEL");
  w.gs().player[14] = 2;
  // At 15 pixels a frame the portal goes from 500 to 50, still inside the room, so it exists to be
  // looked at.
  w.run(30);
  EXPECT_EQ(w.one(O_PLAYER_C_04)->sprite, w.sprite("S_PLAYER_C_04"));
}

TEST(Portals, TheWavePortalTakesItsLookAtEachEndOfItsAnimationNeverTheInvertedOne) {
  LevelWorld w;
  w.add_room("R_LEVEL", {at(O_PLAYER_C_13, 900, 270)});
  w.start("R_LEVEL");
  w.gs().player[9] = 1;
  w.gs().grav[0] = 1;
  Instance* p = w.one(O_PLAYER_C_13);
  const int own_frames = w.engine.sprite(w.sprite("S_PLAYER_C_13")).frames;
  w.run(own_frames - 1);
  EXPECT_EQ(p->sprite, w.sprite("S_PLAYER_C_13"));
  w.run(1);
  ASSERT_NE(w.sprite("S_WAVE"), kNoSprite) << "the forms' sprites";
  EXPECT_EQ(p->sprite, w.sprite("S_WAVE"));
  // Changing the slot while the portal is shown does nothing at first; the new value is picked up
  // when the wave animation next wraps.
  w.gs().player[9] = 4;  // shows from the next end of the animation
  const int wave_frames = w.engine.sprite(w.sprite("S_WAVE")).frames;
  w.run(wave_frames);
  EXPECT_EQ(p->sprite, w.sprite("S_WAVE_4"));
}

TEST(Portals, ScrollWithTheWorldAndLeaveAnEffectWhereTheyLeaveTheRoom) {
  LevelWorld w;
  w.add_room("R_LEVEL", {at(O_PLAYER_C_FIRST, 100, 270), at(O_PLAYER_C_08, 100, 270)});
  w.start("R_LEVEL");
  w.run(1);
  EXPECT_DOUBLE_EQ(w.one(O_PLAYER_C_FIRST)->x, 85);
  EXPECT_DOUBLE_EQ(w.one(O_PLAYER_C_08)->x, 85);
  // Nine steps of 15 take it from 100 to -35, with its right edge at -5. One frame earlier, at
  // -20, that edge was still inside at 10.
  w.run(8);  // at -35 the 60-wide portal lies wholly outside
  EXPECT_EQ(w.engine.count(O_PLAYER_C_FIRST), 0);
  ASSERT_EQ(w.engine.count(O_EFECTO_PORTAL), 1);
  EXPECT_DOUBLE_EQ(w.one(O_EFECTO_PORTAL)->x, -35);
  EXPECT_DOUBLE_EQ(w.one(O_EFECTO_PORTAL)->speed(), 0);
  EXPECT_EQ(w.engine.count(O_PLAYER_C_08), 1);  // the tap portal has no removal of its own
}

TEST(Portals, AFormsReactionThatDestroysThePortalLeavesTheEffect) {
  LevelWorld w;
  // The form's reaction creates nothing itself, so the effect found below comes from the portal's
  // own destruction.
  w.stand_in(O_BALL).collision[O_PLAYER_C_FIRST] = [](Engine& e, Instance&, Instance& p) { e.destroy(p); };
  w.add_room("R_LEVEL", {at(O_BALL, 250, 270), at(O_PLAYER_C_FIRST, 290, 270)});
  w.start("R_LEVEL");
  w.run(1);
  EXPECT_EQ(w.engine.count(O_PLAYER_C_FIRST), 0);
  ASSERT_EQ(w.engine.count(O_EFECTO_PORTAL), 1);
  EXPECT_DOUBLE_EQ(w.one(O_EFECTO_PORTAL)->x, 275);
}

TEST(PortalEffect, ScrollsAndEndsAfterOneAnimation) {
  LevelWorld w;
  w.add_room("R_LEVEL", {at(O_EFECTO_PORTAL, 500, 270)});
  w.start("R_LEVEL");
  const int frames = w.engine.sprite(w.sprite("S_EFECTO_PORTAL")).frames;
  w.run(frames - 1);
  ASSERT_EQ(w.engine.count(O_EFECTO_PORTAL), 1);
  // One step fewer than the animation has frames, so the effect is on its last picture and goes in
  // the next frame.
  EXPECT_DOUBLE_EQ(w.one(O_EFECTO_PORTAL)->x, 500 - 15.0 * (frames - 1));
  w.run(1);
  EXPECT_EQ(w.engine.count(O_EFECTO_PORTAL), 0);
}

}  // namespace
}  // namespace ritmo::test
