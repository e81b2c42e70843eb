// The level controller: the reset at every level start, the back keys.
#include <gtest/gtest.h>

#include "../support/level_reset.h"
#include "level_fixture.h"

namespace ritmo::test {
namespace {

// Fills the level values with non-default numbers, so that a reset which misses one of them shows
// up. The tests enter or restart a room that holds the controller, or create the controller
// directly, and then compare. The ads and coins values are spoiled too, but as the counterpart:
// they have to outlive the reset.
void spoil_level_values(GameState& gs) {
  gs.tema[0] = 7;
  gs.fondo[0] = 20;
  gs.fondos[0] = 4;
  gs.velocidad[0] = 5;
  gs.scala[0] = 2;
  gs.grav[0] = 1;
  gs.angle = 270;
  gs.ads[0] = 3;
  gs.coins[1] = 40;
}

TEST(LevelController, EnteringALevelResetsTheLevelValuesOnly) {
  LevelWorld w;
  w.add_room("R_FROM", {});
  w.add_room("R_LEVEL", {at(O_CONTROL_DE_BOTONES, 300, 300)});
  w.start("R_FROM");
  spoil_level_values(w.gs());
  w.engine.goto_room("R_LEVEL");
  w.run(1);
  expect_level_reset(w.gs());
  EXPECT_EQ(w.gs().ads[0], 3);
  EXPECT_EQ(w.gs().coins[1], 40);
  EXPECT_DOUBLE_EQ(w.one(O_CONTROL_DE_BOTONES)->x, 0);
  EXPECT_DOUBLE_EQ(w.one(O_CONTROL_DE_BOTONES)->y, 0);
}

TEST(LevelController, EveryRestartAfterADeathBeginsFromTheResetValues) {
  LevelWorld w;
  w.add_room("R_LEVEL", {at(O_CONTROL_DE_BOTONES, 0, 0)});
  w.start("R_LEVEL");
  // Spoiled after the first entry has already reset them, so the values checked below can come
  // only from the restart.
  spoil_level_values(w.gs());
  w.engine.create(O_MUERTE, 250, 270, 3, 180);
  w.run(25);  // the death object's animation ends and the room restarts
  ASSERT_GE(w.count("restart"), 1);
  expect_level_reset(w.gs());
  EXPECT_EQ(w.gs().ads[0], 4);  // counted the death, kept through the restart
}

TEST(LevelController, ResetLeavesTheViewTurnedAsItWas) {
  LevelWorld w;
  w.add_room("R_LEVEL", {});
  w.start("R_LEVEL");
  w.engine.view().angle = 37;
  w.gs().angle = 37;
  // Creating the controller runs its reset at once, without a frame. It clears the angle in the
  // game state and leaves the view's own angle alone, so the two differ afterwards.
  w.engine.create(O_CONTROL_DE_BOTONES, 0, 0);
  EXPECT_EQ(w.gs().angle, 0);
  EXPECT_DOUBLE_EQ(w.engine.view().angle, 37);
}

TEST(LevelController, EachBackKeyGoesToTheMainMenu) {
  for (int key : {46, 27, 8}) {
    LevelWorld w;
    w.add_room("R_LEVEL", {at(O_CONTROL_DE_BOTONES, 0, 0)});
    w.start("R_LEVEL");
    w.engine.input_key(key);
    w.run(1);
    EXPECT_EQ(w.engine.room_name(), "R_MENU_PRINCIPAL") << key;
  }
  LevelWorld w;
  w.add_room("R_LEVEL", {at(O_CONTROL_DE_BOTONES, 0, 0)});
  w.start("R_LEVEL");
  w.engine.input_key(13);
  w.run(1);
  EXPECT_EQ(w.engine.room_name(), "R_LEVEL");
}

}  // namespace
}  // namespace ritmo::test
