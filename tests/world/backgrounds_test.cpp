// The picture and solid backgrounds, the particles and O_TEMA.
#include <gtest/gtest.h>

#include "level_fixture.h"

namespace ritmo::test {
namespace {

// The index is the value of fondo[0], so the order matters: 0 is the closed picture, 15 is
// S_FONDO_NEGRO, 16 is S_FONDO_01 and 30, the last, is S_FONDO_15.
const char* const kPictureByFondo[] = {
    "S_FONDO_CLOSE",  "S_FONDO_BLANCO",    "S_FONDO_NARANJA",  "S_FONDO_ROJO",     "S_FONDO_ROJITO",
    "S_FONDO_CIELO",  "S_FONDO_AZUL",      "S_FONDO_VERDE",    "S_FONDO_VERDESITO", "S_FONDO_AMARILLO",
    "S_FONDO_DORADO", "S_FONDO_ROSA",      "S_FONDO_MORADO",   "S_FONDO_MORADITO", "S_FONDO_GRIS",
    "S_FONDO_NEGRO",  "S_FONDO_01",        "S_FONDO_02",       "S_FONDO_03",       "S_FONDO_04",
    "S_FONDO_05",     "S_FONDO_06",        "S_FONDO_07",       "S_FONDO_08",       "S_FONDO_09",
    "S_FONDO_10",     "S_FONDO_11",        "S_FONDO_12",       "S_FONDO_13",       "S_FONDO_14",
    "S_FONDO_15"};

// The index is the value of fondos[0], from 0 to 15. Entry 9 names the same sprite as entry 9 of
// the table above.
const char* const kPictureByFondos[] = {
    "S_FONDO_S_CLOSE",    "S_FONDO_S_BLANCO",  "S_FONDO_S_NARANJA",  "S_FONDO_S_ROJO",
    "S_FONDO_S_ROJITO",   "S_FONDO_S_CIELO",   "S_FONDO_S_AZUL",     "S_FONDO_S_VERDE",
    "S_FONDO_S_VERDESITO", "S_FONDO_AMARILLO", "S_FONDO_S_DORADO",   "S_FONDO_S_ROSA",
    "S_FONDO_S_MORADO",   "S_FONDO_S_MORADITO", "S_FONDO_S_GRIS",    "S_FONDO_S_NEGRO"};

struct BackgroundLevel : LevelWorld {
  BackgroundLevel() {
    // The solid background and O_TEMA are placed away from the origin on purpose, so that finding
    // them at 0, 0 shows they moved there themselves.
    add_room("R_LEVEL", {at(O_CONTROL_DE_BOTONES, 0, 0), at(O_FONDO_SOLIDO, 300, 200),
                         at(O_FONDO, 0, 0), at(O_PARTICULA_00, 0, 0), at(O_TEMA, 50, 50)},
             2000, 600);
    start("R_LEVEL");
  }
  // The pointer from one() is dereferenced unchecked, so these two accessors need a room that
  // still holds the object.
  Instance& picture() { return *one(O_FONDO); }
  Instance& solid() { return *one(O_FONDO_SOLIDO); }
};

TEST(Backgrounds, EachFondoValueShowsItsPictureFromTheNextAnimationEvent) {
  BackgroundLevel w;
  // One world runs through all the values, so each step also checks the change from the picture
  // before.
  for (int v = 0; v < static_cast<int>(std::size(kPictureByFondo)); ++v) {
    w.gs().fondo[0] = v;
    w.run(1);
    EXPECT_EQ(w.picture().sprite, w.sprite(kPictureByFondo[v])) << v;
    EXPECT_NE(w.picture().sprite, kNoSprite);
  }
  // The loop ended at 30, so S_FONDO_15 is showing. Values on either side of the table must leave
  // it there, neither wrapping round nor going back to the closed picture.
  for (int outside : {31, -1}) {
    w.gs().fondo[0] = outside;
    w.run(2);
    EXPECT_EQ(w.picture().sprite, w.sprite("S_FONDO_15")) << outside;
  }
}

TEST(Backgrounds, EachFondosValueShowsItsSolidPictureFromTheNextFrame) {
  BackgroundLevel w;
  for (int v = 0; v < static_cast<int>(std::size(kPictureByFondos)); ++v) {
    w.gs().fondos[0] = v;
    w.run(1);
    EXPECT_EQ(w.solid().sprite, w.sprite(kPictureByFondos[v])) << v;
    EXPECT_NE(w.solid().sprite, kNoSprite);
  }
  // The last picture of the loop, S_FONDO_S_NEGRO, has to stay, although 16 is a valid value for
  // fondo.
  w.gs().fondos[0] = 16;  // the solid table ends at 15
  w.run(1);
  EXPECT_EQ(w.solid().sprite, w.sprite("S_FONDO_S_NEGRO"));
}

TEST(Backgrounds, ALevelStartShowsTheClosedPictures) {
  BackgroundLevel w;
  w.run(1);
  EXPECT_EQ(w.picture().sprite, w.sprite("S_FONDO_CLOSE"));
  EXPECT_EQ(w.solid().sprite, w.sprite("S_FONDO_S_CLOSE"));
}

TEST(Backgrounds, ThePictureFollowsTheViewAndTheSolidOneStaysAtTheOrigin) {
  BackgroundLevel w;
  EXPECT_DOUBLE_EQ(w.solid().x, 0);
  EXPECT_DOUBLE_EQ(w.solid().y, 0);
  w.engine.view().x = 13.5;  // as a shake sets it
  w.engine.view().y = -7.25;
  w.run(1);
  EXPECT_DOUBLE_EQ(w.picture().x, 13.5);
  EXPECT_DOUBLE_EQ(w.picture().y, -7.25);
  EXPECT_DOUBLE_EQ(w.solid().x, 0);
  EXPECT_DOUBLE_EQ(w.solid().y, 0);
}

TEST(Backgrounds, ThemeTintsThePictureAndTheParticlesButNotTheSolidBackground) {
  BackgroundLevel w;
  w.gs().tema[0] = 6;
  w.run(1);
  // 16711680 is 0xFF0000, the colour for theme 6. The solid background keeps 0xFFFFFF, which is no
  // tint.
  EXPECT_EQ(w.picture().image_blend, 16711680);
  EXPECT_EQ(w.one(O_PARTICULA_00)->image_blend, 16711680);
  EXPECT_EQ(w.solid().image_blend, 0xFFFFFF);
}

TEST(Backgrounds, EveryStartOfTheRoomRequestsAnInterstitial) {
  BackgroundLevel w;
  EXPECT_EQ(w.count("ad_load"), 1);
  EXPECT_EQ(w.count("ad_show"), 0);
  EXPECT_EQ(w.gs().interLoading, 1);
  // Cleared by hand, or the last check would pass on the value left by the first start.
  w.gs().interLoading = 0;
  w.engine.room_restart();
  w.run(1);
  EXPECT_EQ(w.count("ad_load"), 2);
  EXPECT_EQ(w.gs().interLoading, 1);
}

TEST(Particles, StandAtARandomPointAndRenewThemselvesElsewhere) {
  BackgroundLevel w;
  Instance* p = w.one(O_PARTICULA_00);
  // The id and the position are copied now because this instance is gone by the end of the test,
  // and p must not be used after that.
  const InstanceId first = p->id;
  const double x = p->x, y = p->y;
  EXPECT_GE(x, 0);
  EXPECT_LT(x, 2000);
  EXPECT_GE(y, 0);
  EXPECT_LT(y, 600);
  // The room places the particle at 0, 0, so being anywhere else shows that it chose its own
  // point.
  EXPECT_FALSE(x == 0 && y == 0);
  // A particle lives for one pass of its animation: with 10 frames, the first would still stand
  // after 9 runs and be replaced in the tenth.
  const int frames = w.engine.sprite(w.sprite("S_PARTICULA_00")).frames;
  w.run(frames - 1);
  EXPECT_EQ(w.one(O_PARTICULA_00)->id, first);
  w.run(1);
  // Exactly one, so the old particle is gone and its successor is not doubled.
  ASSERT_EQ(w.engine.count(O_PARTICULA_00), 1);
  Instance* renewed = w.one(O_PARTICULA_00);
  EXPECT_NE(renewed->id, first);
  EXPECT_FALSE(renewed->x == x && renewed->y == y);
  EXPECT_FALSE(renewed->x == 0 && renewed->y == 0);
  // The successor starts its animation from the beginning, which gives it a full life of its own.
  EXPECT_DOUBLE_EQ(renewed->image_index, 0);
  EXPECT_DOUBLE_EQ(renewed->speed(), 0);
}

TEST(Scenery, TemaPlacesItselfAtTheOrigin) {
  BackgroundLevel w;
  EXPECT_DOUBLE_EQ(w.one(O_TEMA)->x, 0);
  EXPECT_DOUBLE_EQ(w.one(O_TEMA)->y, 0);
}

}  // namespace
}  // namespace ritmo::test
