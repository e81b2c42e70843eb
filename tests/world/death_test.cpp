// The death object: the advertisement schedule, the songs it stops, its drift and the restart.
#include <gtest/gtest.h>

#include "level_fixture.h"

namespace ritmo::test {
namespace {

const std::vector<int> kLevelSongOrder = {4, 5, 6, 7, 8, 9, 12, 10, 16, 13, 14, 15, 17, 11, 18};

struct DeathLevel : LevelWorld {
  DeathLevel() {
    add_room("R_LEVEL", {at(O_CONTROL_DE_BOTONES, 0, 0), at(S_01, 0, 0)});
    start("R_LEVEL");
  }
  // A death as KillPlayer makes it: at the form's place, drifting left at 3.
  Instance& die() { return engine.create(O_MUERTE, 250, 270, 3, 180); }
};

TEST(DeathObject, AdvertisementScheduleOverElevenDeaths) {
  DeathLevel w;
  struct Row {
    int death, shows, ads_after;
  };
  const Row rows[] = {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 4},  {5, 0, 5},  {6, 0, 6},
                      {7, 1, 5}, {8, 0, 6}, {9, 1, 5}, {10, 0, 6}, {11, 1, 5}};
  for (const Row& row : rows) {
    const int shows_before = w.count("ad_show");
    w.die();
    w.run(20);  // its whole life, to the restart
    EXPECT_EQ(w.count("ad_show") - shows_before, row.shows) << "death " << row.death;
    EXPECT_EQ(w.gs().ads[0], row.ads_after) << "death " << row.death;
  }
  EXPECT_EQ(w.count("restart"), 11);
  EXPECT_EQ(w.gs().interLoading, 1);
}

TEST(DeathObject, ShowsAtItsFirstStepRequestingFirst) {
  DeathLevel w;
  w.gs().ads[0] = 6;
  const auto from = w.mark();
  w.die();
  EXPECT_EQ(w.count("ad_show"), 0);  // not at its creation
  w.run(1);
  // The picture background is not in this room, so these are the death object's alone.
  EXPECT_EQ(log_sequence(w.engine, {"ad_load", "ad_show"}, from),
            (std::vector<std::string>{"ad_load", "ad_show"}));
  EXPECT_EQ(w.gs().ads[0], 5);
}

TEST(DeathObject, ManyUncountedDeathsShowOnConsecutiveStepsUntilBelowSeven) {
  DeathLevel w;
  w.gs().ads[0] = 10;
  w.die();  // 11
  for (int expected : {9, 7, 5, 5}) {
    w.run(1);
    EXPECT_EQ(w.gs().ads[0], expected);
  }
  EXPECT_EQ(w.count("ad_show"), 3);
}

TEST(DeathObject, EndedBeforeItsFirstStepHasCountedAndShownNothing) {
  DeathLevel w;
  w.gs().ads[0] = 6;
  Instance& d = w.die();
  w.engine.destroy(d);  // as the practice checkpoint loader catches it
  w.run(30);
  EXPECT_EQ(w.gs().ads[0], 7);
  EXPECT_EQ(w.count("ad_show"), 0);
  EXPECT_EQ(w.count("restart"), 0);
}

TEST(DeathObject, StopsTheLevelSongsInOrderAndPlaysTheDeathSoundOnce) {
  DeathLevel w;
  for (const char* other : {"MENU", "WINNER", "PRACTICA", "MEGALOVANIA"}) w.engine.sound_play(other, true);
  const auto from = w.mark();
  w.die();
  EXPECT_EQ(w.stops_since(from), kLevelSongOrder);
  const auto plays = w.events("sound_play");
  ASSERT_FALSE(plays.empty());
  EXPECT_EQ(plays.back()["sound"], "DEADTH");
  EXPECT_EQ(plays.back()["loop"], false);
  for (int other : {0, 1, 2, 19}) EXPECT_TRUE(w.engine.sound_playing(other)) << other;
  EXPECT_FALSE(w.engine.sound_playing(4));
}

TEST(DeathObject, DriftsThreePixelsLeftAtEveryWorldSpeed) {
  for (int speed : {0, 3, 6}) {
    DeathLevel w;
    w.gs().velocidad[0] = speed;
    Instance& d = w.engine.create(O_MUERTE, 250, 270);  // the tap mode's: no speed at first
    w.run(1);
    EXPECT_DOUBLE_EQ(d.x, 247) << speed;
    w.run(4);
    EXPECT_DOUBLE_EQ(d.x, 235) << speed;
  }
}

TEST(DeathObject, RestartsTheRoomTwoThirdsOfASecondLaterAndTheSongStartsAgain) {
  DeathLevel w;
  w.run(5);
  ASSERT_TRUE(w.engine.sound_playing(4));
  const auto plays_before = w.count("sound_play");
  w.die();
  EXPECT_FALSE(w.engine.sound_playing(4));
  w.run(19);
  EXPECT_EQ(w.count("restart"), 0);
  ASSERT_NE(w.one(O_MUERTE), nullptr);
  w.run(1);
  EXPECT_EQ(w.count("restart"), 1);
  EXPECT_EQ(w.one(O_MUERTE), nullptr);
  EXPECT_TRUE(w.engine.sound_playing(4));  // the song from its beginning
  EXPECT_EQ(w.count("sound_play"), plays_before + 2);  // DEADTH, then Force
}

TEST(DeathObject, TwoAtOnceEachCountAndTheFirstToEndRestarts) {
  DeathLevel w;
  w.die();
  w.run(5);
  w.die();
  EXPECT_EQ(w.gs().ads[0], 2);
  w.run(15);
  EXPECT_EQ(w.count("restart"), 1);
  EXPECT_EQ(w.engine.count(O_MUERTE), 0);
}

}  // namespace
}  // namespace ritmo::test
