// The ship form O_NAVE: its own gravity orbs and portals, which show the look of the new sense at
// once.
#include <gtest/gtest.h>

#include "form_world.h"

namespace ritmo::test {
namespace {

using Nave = FormWorld;

TEST_F(Nave, ThePushOrbKicks20AndTurnsThePullAndTheLook) {
  gs().player[10] = 3;
  Instance& ship = make(O_NAVE, 500, 800);
  frames();
  press();
  Instance& orb = meet(ORBE_GRAVEDAD_EMPUJE, ship);
  frames();
  EXPECT_EQ(orb.kind, ORBE_NEGRO);
  EXPECT_EQ(ship.vspeed, 20);
  EXPECT_EQ(gs().grav[0], 1);
  EXPECT_STREQ(sprite_name(ship), "S_ANTINAVE_3");
  EXPECT_EQ(ship.gravity, -1.2);  // this frame's end step pulls up already
  release();
  frames();
  EXPECT_NEAR(ship.vspeed, 18.8, 1e-9);
}

TEST_F(Nave, TheGravityOrbTurnsSenseAndLookAndKeepsTheSpeed) {
  gs().player[10] = 4;
  Instance& ship = make(O_NAVE, 500, 800);
  frames(3);
  press();
  meet(ORBE_GRAVEDAD, ship);
  frames();
  EXPECT_NEAR(ship.vspeed, 2.4 - 1.2, 1e-9);  // the thrust of this held frame, nothing more
  EXPECT_EQ(gs().grav[0], 1);
  EXPECT_STREQ(sprite_name(ship), "S_ANTINAVE_4");
}

// Created under held gravity: no pull, no thrust; the gravity orb ends the held sense, the push
// orb shows the normal look and stays usable.
TEST_F(Nave, UnderHeldGravityOnlyItsOrbsAndPortalsAct) {
  gs().grav[0] = 2;
  gs().player[10] = 5;
  Instance& ship = make(O_NAVE, 500, 800);
  const SpriteId own = ship.sprite;
  press();
  frames(engine.sprite(own).frames + 1);
  EXPECT_EQ(ship.vspeed, 0);
  EXPECT_EQ(ship.gravity, 0);
  EXPECT_EQ(ship.sprite, own);
  Instance& push = meet(ORBE_GRAVEDAD_EMPUJE, ship);
  frames();
  EXPECT_EQ(push.kind, ORBE_GRAVEDAD_EMPUJE);
  EXPECT_EQ(gs().grav[0], 2);
  EXPECT_STREQ(sprite_name(ship), "S_NAVE_5");
  engine.destroy(push);
  Instance& flip = meet(ORBE_GRAVEDAD, ship);
  frames();
  EXPECT_EQ(flip.kind, ORBE_NEGRO);
  EXPECT_EQ(gs().grav[0], 0);
  EXPECT_STREQ(sprite_name(ship), "S_NAVE_5");
}

TEST_F(Nave, AGravityPortalSpendsItselfAndShowsTheLookOfItsSense) {
  const struct {
    int portal, grav;
    const char* sprite;
  } cases[] = {{O_GRAV_ANTI, 1, "S_ANTINAVE_2"}, {O_GRAV_NORMAL, 2, "S_NAVE_2"},
               {O_GRAV_ANTI, 0, "S_ANTINAVE_2"}};
  gs().player[10] = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.portal);
    gs().grav[0] = c.grav;
    Instance& ship = make(O_NAVE, 500, 800);
    Instance& portal = meet(c.portal, ship);
    frames();
    EXPECT_EQ(portal.kind, O_PORTAL_USADO);
    EXPECT_EQ(gs().grav[0], c.portal == O_GRAV_ANTI ? 1 : 0);
    EXPECT_STREQ(sprite_name(ship), c.sprite);
    engine.destroy(ship);
    engine.destroy(portal);
  }
}

}  // namespace
}  // namespace ritmo::test
