// The level music objects and their songs.
#include <gtest/gtest.h>

#include "assets/sounds.h"
#include "level_fixture.h"

namespace ritmo::test {
namespace {

// Checks that a level music object acts once, when it is created: it stops the menu music, starts
// its song unless that song is already playing, and moves to the origin. The tests tell this from
// the event log and from the sound numbers, by entering a room, restarting it or letting the song
// run out. The last test pins the numbering that the others rely on.
TEST(LevelMusic, EachMusicObjectStopsTheMenuAndStartsItsSongOnce) {
  struct Row {
    int object;
    const char* song;
    int sound;
  };
  const Row rows[] = {{324, "Force", 4},        {325, "You_and_I", 6},        {326, "Forever", 5},
                      {327, "Yeah", 7},         {328, "Gravity", 8},          {329, "Unity", 9},
                      {330, "Brionac", 12},     {331, "Halloween_Party", 10}, {332, "Foxtrot", 16},
                      {333, "Crazy_Crazy", 13}, {334, "Diesmil", 15},         {335, "Freedom_Dive", 14},
                      {336, "Psychosis", 17},   {337, "The_Purified", 11},    {338, "Ultrawave", 18}};
  for (const Row& row : rows) {
    LevelWorld w;
    w.add_room("R_MENU", {});
    w.add_room("R_LEVEL", {at(row.object, 500, 300)});
    w.start("R_MENU");
    w.engine.sound_play("MENU", true);
    w.engine.goto_room("R_LEVEL");
    // Marked after the room change is requested and before the frame that carries it out, so the
    // stops counted are those of the level's entry. The expected list {0} means one stop, the menu
    // music, and no stop for songs that were not playing.
    const auto from = w.mark();
    w.run(1);
    EXPECT_EQ(w.stops_since(from), std::vector<int>{0}) << row.song;
    EXPECT_FALSE(w.engine.sound_playing(0));
    const auto plays = w.events("sound_play");
    EXPECT_EQ(plays.back()["sound"], row.song);
    EXPECT_EQ(plays.back()["loop"], false);
    EXPECT_EQ(w.engine.sound_number(row.song), row.sound);
    EXPECT_TRUE(w.engine.sound_playing(row.sound));
    EXPECT_DOUBLE_EQ(w.one(row.object)->x, 0);
    EXPECT_DOUBLE_EQ(w.one(row.object)->y, 0);
  }
}

TEST(LevelMusic, ARestartDoesNotRestartASongThatIsStillPlaying) {
  LevelWorld w;
  w.add_room("R_LEVEL", {at(S_01, 0, 0)});
  w.start("R_LEVEL");
  w.run(10);
  w.engine.room_restart();
  w.run(1);
  EXPECT_EQ(w.count("restart"), 1);
  EXPECT_EQ(w.count("sound_play"), 1);  // only the first start
  EXPECT_TRUE(w.engine.sound_playing(4));
}

TEST(LevelMusic, ASongThatHasEndedStartsAgainOnlyAtTheNextRestart) {
  LevelWorld w;
  w.add_room("R_LEVEL", {at(S_01, 0, 0)});
  w.start("R_LEVEL");
  const int length = w.engine.sounds()[4].length_frames;
  // The song has ended after exactly its length in frames. The 30 further frames show that the
  // object does not look again until a restart creates it anew.
  w.run(length);
  EXPECT_FALSE(w.engine.sound_playing(4));
  w.run(30);
  EXPECT_EQ(w.count("sound_play"), 1);  // the rest of the attempt is silent
  w.engine.room_restart();
  w.run(1);
  EXPECT_EQ(w.count("sound_play"), 2);
  EXPECT_TRUE(w.engine.sound_playing(4));
}

TEST(LevelMusic, TheEndingMusicAndTheOtherSoundsGoOnUnderALevelSong) {
  LevelWorld w;
  w.add_room("R_LEVEL", {at(S_05, 0, 0)});
  w.start("R_MENU_PRINCIPAL");
  // These sounds are started before the level is entered, so the new music object had its chance
  // to stop them.
  for (const char* other : {"MEGALOVANIA", "WINNER", "PRACTICA", "DEADTH"}) w.engine.sound_play(other, false);
  w.engine.goto_room("R_LEVEL");
  w.run(1);
  for (int other : {19, 1, 2, 3}) EXPECT_TRUE(w.engine.sound_playing(other)) << other;
  EXPECT_TRUE(w.engine.sound_playing(8));
}

TEST(SoundTable, NumbersAndNamesAreTheGamesOwn) {
  const char* names[] = {"MENU",   "WINNER",          "PRACTICA",     "DEADTH",  "Force",
                         "Forever", "You_and_I",      "Yeah",         "Gravity", "Unity",
                         "Halloween_Party", "The_Purified", "Brionac", "Crazy_Crazy", "Freedom_Dive",
                         "Diesmil", "Foxtrot",        "Psychosis",    "Ultrawave", "MEGALOVANIA"};
  // The sizes must match before the loop, which indexes both arrays with the same i. A sound's
  // number is its position: "Force" is at index 4 and has number 4.
  ASSERT_EQ(sound_table().size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(sound_table()[i].number, static_cast<int>(i));
    EXPECT_STREQ(sound_table()[i].name, names[i]);
  }
}

}  // namespace
}  // namespace ritmo::test
