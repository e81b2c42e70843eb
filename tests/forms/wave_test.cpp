// The wave form O_WAVE: its course and look are set at a press or a release only.
#include <gtest/gtest.h>

#include "form_world.h"

namespace ritmo::test {
namespace {

using Wave = FormWorld;

TEST_F(Wave, ItsSpeedsByWorldSpeed) {
  const double toward[] = {12, 15, 18, 21, 24, 27, 30};
  const double away[] = {14, 18, 22, 26, 30, 34, 38};
  for (int v = 0; v <= 6; ++v) {
    SCOPED_TRACE(v);
    gs().velocidad[0] = v;
    Instance& wave = make(O_WAVE, 500, 800);
    EXPECT_EQ(wave.vspeed, toward[v]);
    press();
    frames();
    EXPECT_EQ(wave.vspeed, -away[v]);
    release();
    frames();
    EXPECT_EQ(wave.vspeed, toward[v]);
    engine.destroy(wave);
  }
  // Outside the table the course stays as it was; the look is still set.
  gs().player[9] = 2;
  Instance& wave = make(O_WAVE, 500, 800);
  gs().velocidad[0] = 7;
  press();
  frames();
  EXPECT_EQ(wave.vspeed, toward[6]);
  EXPECT_STREQ(sprite_name(wave), "S_ANTIWAVE_2");
}

TEST_F(Wave, ASpeedTriggerShowsOnlyAtTheNextPress) {
  Instance& wave = make(O_WAVE, 500, 800);
  meet(O_VELOCIDAD_6, wave);
  frames();
  EXPECT_EQ(gs().velocidad[0], 6);
  EXPECT_EQ(wave.vspeed, 15);
  frames();
  EXPECT_EQ(wave.vspeed, 15);
  press();
  frames();
  EXPECT_EQ(wave.vspeed, -38);
}

TEST_F(Wave, AtSpeedSixLookFourPressAndReleaseSetSpriteAndCourse) {
  gs().velocidad[0] = 6;
  gs().player[9] = 4;
  Instance& wave = make(O_WAVE, 500, 800);
  EXPECT_STREQ(sprite_name(wave), "S_WAVE_4");
  press();
  frames();
  EXPECT_STREQ(sprite_name(wave), "S_ANTIWAVE_4");
  EXPECT_EQ(wave.direction(), 90);
  EXPECT_EQ(wave.speed(), 38);
  release();
  frames();
  EXPECT_STREQ(sprite_name(wave), "S_WAVE_4");
  EXPECT_EQ(wave.direction(), 270);
  EXPECT_EQ(wave.speed(), 30);
}

// Stopped by a block it keeps the speed 0 after the block has gone, until the next press.
TEST_F(Wave, AfterABlockItStaysAtThatHeight) {
  Instance& floor = floor_at(500, 1200);
  Instance& wave = make(O_WAVE, 500, 1100);
  frames(8);
  EXPECT_EQ(wave.vspeed, 0);
  EXPECT_NEAR(bottom(wave), 1200, 1);
  engine.destroy(floor);
  const double y = wave.y;
  frames(3);
  EXPECT_EQ(wave.y, y);
  press();
  frames();
  EXPECT_EQ(wave.vspeed, -18);
}

TEST_F(Wave, AGravityPortalKeepsItsCourseUntilThePress) {
  gs().player[9] = 2;
  Instance& wave = make(O_WAVE, 500, 800);
  meet(O_GRAV_ANTI, wave);
  frames();
  EXPECT_EQ(gs().grav[0], 1);
  EXPECT_EQ(wave.vspeed, 15);
  EXPECT_STREQ(sprite_name(wave), "S_WAVE_2");
  press();
  frames();
  EXPECT_EQ(wave.vspeed, 18);  // away from the floor above: down, faster
  EXPECT_STREQ(sprite_name(wave), "S_WAVE_2");
  release();
  frames();
  EXPECT_EQ(wave.vspeed, -15);
  EXPECT_STREQ(sprite_name(wave), "S_ANTIWAVE_2");
}

TEST_F(Wave, CreatedUnderHeldGravityItWaitsForAGravityPortal) {
  gs().grav[0] = 2;
  gs().player[9] = 3;
  Instance& wave = make(O_WAVE, 500, 800);
  tap();
  EXPECT_EQ(wave.speed(), 0);
  EXPECT_STREQ(sprite_name(wave), "S_WAVE");
  meet(O_GRAV_NORMAL, wave);
  frames();
  EXPECT_EQ(gs().grav[0], 0);
  EXPECT_EQ(wave.speed(), 0);
  press();
  frames();
  EXPECT_EQ(wave.vspeed, -18);
  EXPECT_STREQ(sprite_name(wave), "S_ANTIWAVE_3");
}

TEST_F(Wave, AnOrbsThrowBecomesItsCourse) {
  Instance& wave = make(O_WAVE, 500, 800);
  press();
  frames();
  meet(ORBE_BAJADA_40, wave);
  frames();
  EXPECT_EQ(wave.vspeed, 40);
  frames(2);
  EXPECT_EQ(wave.vspeed, 40);
  EXPECT_STREQ(sprite_name(wave), "S_ANTIWAVE");  // the look of its last press
}

}  // namespace
}  // namespace ritmo::test
