// The start-up controller: defaults, game start, the load of "guardar", the way to the next room.
#include <gtest/gtest.h>

#include "../world/level_fixture.h"

namespace ritmo::test {
namespace {

constexpr int kTitleStandIn = 1999;  // saves the progress whenever its room starts, as the title does

struct StartupGame : LevelWorld {
  explicit StartupGame(MemorySlots* shared = nullptr) : LevelWorld(shared) {
    engine.define_kind(kTitleStandIn, "T_TITLE").room_start = [](Engine& e, Instance&) {
      e.save_slot("guardar");
    };
    add_room("R_START", {at(O_CONTROL_DE_VARIABLES, 100, 100)});
    add_room("R_NEXT", {});
    add_room("R_MENU_PRINCIPAL", {at(kTitleStandIn, 480, 100)});
  }
  void boot() { engine.start(0); }  // as the game starts: in the first room
};

TEST(Startup, FirstRunGivesTheDefaultsStartsTheAdsAndFindsNoSave) {
  StartupGame w;
  w.gs().coins[1] = 900;
  w.gs().ads[0] = 6;
  w.gs().angle = 33;
  w.gs().interLoading = 1;
  w.gs().useTestAds = 1;
  w.gs().bottomRight = 1;
  w.boot();
  EXPECT_EQ(w.gs().coins[1], 0);
  EXPECT_EQ(w.gs().ads[0], 0);
  EXPECT_EQ(w.gs().player[15], 1);
  EXPECT_EQ(w.gs().velocidad[0], 1);
  EXPECT_EQ(w.gs().angle, 33);  // first set when a level starts
  EXPECT_EQ(w.gs().logro[11], 0);
  ASSERT_EQ(w.count("ad_init"), 1);
  EXPECT_EQ(w.events("ad_init")[0]["id"], kTestUnit);
  EXPECT_EQ(w.gs().bannerId, kTestUnit);
  EXPECT_EQ(w.gs().interLoading, 0);
  EXPECT_EQ(w.gs().useTestAds, 0);
  EXPECT_EQ(w.gs().bottomRight, 0);
  w.run(5);
  ASSERT_EQ(w.count("load"), 1);
  EXPECT_EQ(w.events("load")[0]["slot"], "guardar");
  EXPECT_EQ(w.events("load")[0]["found"], false);
  EXPECT_EQ(w.engine.room_name(), "R_START");
}

TEST(Startup, TheSplashTriggerOnTheControllerGoesToTheNextRoomAtOnce) {
  StartupGame w;
  w.boot();
  w.run(10);
  EXPECT_EQ(w.engine.room_name(), "R_START");
  w.engine.create(O_TEMBLOR, 130, 130);  // where the splash ends, over the controller
  w.run(1);
  EXPECT_EQ(w.engine.room_name(), "R_NEXT");
}

TEST(Startup, ALaterRunGoesStraightToTheTitlesRoomWithTheSavedProgress) {
  MemorySlots disk;
  {
    StartupGame first(&disk);
    first.boot();
    first.run(1);
    GameState& gs = first.gs();
    gs.coins[1] = 415;
    gs.ads[0] = 4;
    gs.player[3] = 5;
    gs.facil[2] = 1;
    gs.amor[1] = 2;
    first.engine.goto_room("R_MENU_PRINCIPAL");
    first.run(1);  // the title's room starts and writes "guardar"
    ASSERT_EQ(disk.slots.count("guardar"), 1u);
  }
  StartupGame later(&disk);
  later.boot();
  EXPECT_EQ(later.gs().coins[1], 0);  // the defaults, until the load at the end of the frame
  later.run(1);
  EXPECT_EQ(later.engine.room_name(), "R_MENU_PRINCIPAL");
  EXPECT_EQ(later.gs().coins[1], 415);
  EXPECT_EQ(later.gs().ads[0], 4);
  EXPECT_EQ(later.gs().player[3], 5);
  EXPECT_EQ(later.gs().facil[2], 1);
  EXPECT_EQ(later.gs().amor[1], 2);
  EXPECT_EQ(later.events("load").at(0)["found"], true);
  EXPECT_TRUE(disk.rejected.empty());
}

TEST(Startup, CreatingTheControllerAgainWritesEveryDefaultAgain) {
  StartupGame w;
  w.boot();
  w.gs().coins[1] = 70;
  w.gs().player[1] = 4;
  w.engine.create(O_CONTROL_DE_VARIABLES, 500, 500);
  EXPECT_EQ(w.gs().coins[1], 0);
  EXPECT_EQ(w.gs().player[1], 1);
  EXPECT_EQ(w.count("ad_init"), 1);  // the game starts once
}

TEST(Startup, TheRotationControllerDoesNothing) {
  LevelWorld w;
  w.add_room("R_LEVEL", {at(O_CONTROL_DE_ROTACIONES, 40, 50)});
  w.start("R_LEVEL");
  const nlohmann::json before = w.gs().to_json();
  w.run(5);
  EXPECT_EQ(w.gs().to_json(), before);
  EXPECT_DOUBLE_EQ(w.one(O_CONTROL_DE_ROTACIONES)->x, 40);
  EXPECT_DOUBLE_EQ(w.engine.view().angle, 0);
}

}  // namespace
}  // namespace ritmo::test
