// Hazards, decorations and orbs with behaviour of their own.
#include <map>

#include <gtest/gtest.h>

#include "level_fixture.h"

namespace ritmo::test {
namespace {

// What one kind is expected to do by itself. A row with no spin and no tint still counts, as the
// scroll is checked for each row.
struct ElementCase {
  int kind;
  double spin;  // degrees per frame
  bool tint;
};

// Spin and tint are independent: O_ENEMIGO_02 and O_ENEMIGO_04 both turn by 10, but only the
// second takes the theme colour.
const ElementCase kElements[] = {
    {O_ENEMIGO_01, 0, false}, {O_ENEMIGO_02, 10, false}, {O_ENEMIGO_04, 10, true},
    {O_ENEMIGO_07, 0, true},  {O_ENEMIGO_14, 0, true},   {O_ENEMIGO_22, 12, true},
    {O_ENEMIGO_40, 0, false}, {O_DECO_03, 4, true},      {O_DECO_08, 7, true},
    {O_DECO_11, 10, false},   {O_DECO_20, 1, false},     {O_DECO_30, 2, true},
    {O_LOL_07, 6, true},      {O_LOL_08, 5, true},       {O_LOL_08_new, 3, false},
    {O_LOL_10_new, 4, false}, {ORBE_AMARILLO, 25, false}, {ORBE_NEGRO, 25, false},
    {O_MINIS, 0, false},
};

TEST(Elements, SpinTintAndScrollByKind) {
  for (const ElementCase& c : kElements) {
    // A new world for each row, so that nothing carries over from the kind before.
    LevelWorld w;
    Placement p = at(c.kind, 600, 270);
    p.image_angle = 5;  // the spin goes on from the placed angle
    w.add_room("R_LEVEL", {p});
    w.start("R_LEVEL");
    w.gs().tema[0] = 3;
    w.run(3);
    Instance* e = w.one(c.kind);
    ASSERT_NE(e, nullptr) << w.engine.kind(c.kind).name;
    // Three frames on from 5 degrees: O_ENEMIGO_02 reaches 5 + 3 * 10 = 35, and ORBE_AMARILLO 5 +
    // 3 * 25 = 80.
    EXPECT_DOUBLE_EQ(e->image_angle, 5 + 3 * c.spin) << e->kind;
    // 255 is the colour for theme 3, and 0xFFFFFF is an untinted sprite.
    EXPECT_EQ(e->image_blend, c.tint ? 255 : 0xFFFFFF) << e->kind;
    // 45 is three frames of scrolling left at 15 pixels each.
    EXPECT_DOUBLE_EQ(e->x, 600 - 45) << e->kind;
  }
}

TEST(Elements, TheFirstHazardSpinsBeforeTheCollisionsTheOthersAfter) {
  std::map<int, double> angle_at_contact;
  LevelWorld w;
  // The range 37 to 76 takes in O_ENEMIGO_01 to O_ENEMIGO_40. The handler notes the angle each
  // hazard has at the moment of contact, which is what reveals the order within the frame.
  w.stand_in(O_BALL).on_collision(37, 76, [&](Engine&, Instance&, Instance& h) {
    angle_at_contact[h.kind] = h.image_angle;
  });
  w.add_room("R_LEVEL", {at(O_BALL, 250, 270), at(O_ENEMIGO_02, 280, 270), at(O_ENEMIGO_04, 280, 270)});
  w.start("R_LEVEL");
  // One frame only, as a later contact would overwrite the angles noted in the first.
  w.run(1);
  EXPECT_DOUBLE_EQ(angle_at_contact[O_ENEMIGO_02], 10);
  EXPECT_DOUBLE_EQ(angle_at_contact[O_ENEMIGO_04], 0);
  // 0 at the contact but 10 once the frame is over: this hazard did turn, only later than the
  // collisions.
  EXPECT_DOUBLE_EQ(w.one(O_ENEMIGO_04)->image_angle, 10);
}

TEST(Elements, EachRoomStartPlacesOneCompanionPerOwner) {
  LevelWorld w;
  w.add_room("R_LEVEL", {at(O_ENEMIGO_14, 400, 200), at(ORBE_AMARILLO, 500, 300), at(O_MINIS, 600, 100),
                         at(O_ENEMIGO_14, 700, 200)});
  w.start("R_LEVEL");
  // Counts afresh at each call, in the order hazard, orb, minis.
  auto counts = [&] {
    return std::vector<int>{w.engine.count(O_ADORNO_ENEMIGO), w.engine.count(O_ADORNO_ORBE),
                            w.engine.count(O_ADORNO_MINIS)};
  };
  EXPECT_EQ(counts(), (std::vector<int>{2, 1, 1}));
  Instance* orb_companion = w.one(O_ADORNO_ORBE);
  EXPECT_DOUBLE_EQ(orb_companion->x, 500);
  EXPECT_DOUBLE_EQ(orb_companion->y, 300);
  w.run(2);
  EXPECT_DOUBLE_EQ(orb_companion->x, 470);  // a scrolling element of its own
  w.engine.room_restart();
  w.run(1);
  // The restart must not add to the companions already there, which would give 4, 2, 2.
  EXPECT_EQ(counts(), (std::vector<int>{2, 1, 1}));
}

TEST(Elements, ABulletDestroysTheLastHazardWithASilverFireworkAndPassesTheOthers) {
  LevelWorld w;
  w.stand_in(O_BALL_P03);
  // Two pairs 200 pixels apart, each a hazard with a bullet 15 pixels to its right, so that
  // neither bullet meets the other pair's hazard.
  w.add_room("R_LEVEL", {at(O_ENEMIGO_40, 500, 300), at(O_BALL_P03, 515, 300), at(O_ENEMIGO_01, 700, 300),
                         at(O_BALL_P03, 715, 300)});
  w.start("R_LEVEL");
  w.run(1);
  EXPECT_EQ(w.engine.count(O_ENEMIGO_40), 0);
  // One bullet of the two is used up, along with the hazard it hit.
  EXPECT_EQ(w.engine.count(O_BALL_P03), 1);
  EXPECT_EQ(w.engine.count(O_ENEMIGO_01), 1);
  const auto effects = w.events("effect");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]["effect"], "firework");
  EXPECT_EQ(effects[0]["size"], "large");
  // 12632256 is 0xC0C0C0, the silver.
  EXPECT_EQ(effects[0]["colour"], 12632256);
  EXPECT_EQ(effects[0]["above"], true);
  // 500 less one frame's scroll of 15: the effect appears where the hazard stands after moving.
  EXPECT_DOUBLE_EQ(effects[0]["x"].get<double>(), 485);
  EXPECT_DOUBLE_EQ(effects[0]["y"].get<double>(), 300);
}

TEST(Elements, TheFlashOfLightPlaysOnceWhereItStandsInTheThemeColour) {
  LevelWorld w;
  w.add_room("R_LEVEL", {at(O_RAYO, 300, 270)});
  w.start("R_LEVEL");
  w.gs().tema[0] = 9;
  // The flash lasts as long as its animation, so its life is taken from the sprite and not written
  // as a number.
  const int frames = w.engine.sprite(w.sprite("S_RAYO")).frames;
  w.run(frames - 1);
  Instance* rayo = w.one(O_RAYO);
  ASSERT_NE(rayo, nullptr);
  // Still at 300, where a scrolling element would have lost 15 pixels in each frame.
  EXPECT_DOUBLE_EQ(rayo->x, 300);
  EXPECT_EQ(rayo->image_blend, 65535);
  w.run(1);
  // Unlike O_PARTICULA_00, it leaves no successor when its animation ends.
  EXPECT_EQ(w.engine.count(O_RAYO), 0);
}

}  // namespace
}  // namespace ritmo::test
