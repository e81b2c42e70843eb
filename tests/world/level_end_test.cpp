// The level end: the marker's reaction, the finishing run and the return to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "forms/form_table.h"
#include "state/tables.h"
#include "level_fixture.h"

namespace ritmo::test {
namespace {

constexpr double kSmallestFormScale = 0.5;  // what the small size portal makes of a form

const std::vector<int> kLevelSongOrder = {4, 5, 6, 7, 8, 9, 12, 10, 16, 13, 14, 15, 17, 11, 18};

// A level with its controller, song and picture background; a stand-in form of `form` at
// (form_x, y) meets the marker in the first frame.
struct FinishLevel : LevelWorld {
  explicit FinishLevel(int form = O_BALL, double form_x = 250, double y = 270) {
    stand_in(form);
    add_room("R_LEVEL", {at(O_CONTROL_DE_BOTONES, 0, 0), at(S_01, 0, 0), at(O_FONDO, 0, 0),
                         at(form, form_x, y), at(O_FINAL_LEVEL, form_x + 30, y),
                         at(O_PARTICULA_01, 0, 0)});
  }
  int winner_length() const { return engine.sounds()[1].length_frames; }
};

// The question comes on every frame in which the finishing player overlaps the marker: the marker
// is met at its narrow core only, and still no form that it takes, at its smallest, can step
// over that core at the top world speed.
TEST(LevelEnd, TheMarkerIsMetAtANarrowCoreThatNoFormStepsOver) {
  FinishLevel w;
  const SpriteInfo& marker = w.engine.sprite(w.engine.kind(O_FINAL_LEVEL).sprite);
  const double core = marker.mask_right - marker.mask_left;
  EXPECT_LT(core, marker.width / 2.0) << "met only at its core";
  EXPECT_NEAR((marker.mask_left + marker.mask_right) / 2, marker.xorigin, 1e-9) << "centred";
  double narrowest = 1e9;
  for (const FormRow& row : form_table()) {
    if (!row.wins_at_marker) continue;
    const SpriteInfo& s = w.engine.sprite(w.engine.kind(row.number).sprite);
    narrowest = std::min(narrowest, (s.mask_right - s.mask_left) * kSmallestFormScale);
  }
  double top_speed = 0;
  for (int v = 0; WorldSpeedTable(v); ++v) top_speed = std::max(top_speed, *WorldSpeedTable(v));
  EXPECT_GT(core + narrowest, top_speed) << "a form could pass the marker unmet";
}

TEST(LevelEnd, BallAtTheMarkerIsAskedShownAnAdAndBecomesTheFinishingPlayer) {
  FinishLevel w;
  w.services.answers = {true};
  w.start("R_LEVEL");
  w.gs().player[2] = 1;
  w.gs().player[1] = 4;  // the ball's own look plays no part
  const int shows_at_start = w.count("ad_show");
  w.run(1);
  EXPECT_EQ(w.count("question"), 1);
  EXPECT_EQ(w.events("question").front()["text"], "¿LIKE? XD");
  ASSERT_EQ(w.count("link"), 1);
  EXPECT_EQ(w.events("link").front()["url"], kTestRatingUrl);
  EXPECT_EQ(w.count("ad_show") - shows_at_start, 1);
  EXPECT_TRUE(w.engine.sound_playing(1));
  EXPECT_EQ(w.events("sound_play").back()["loop"], false);
  EXPECT_EQ(w.engine.count(O_BALL), 0);
  Instance* finisher = w.one(O_PLAYER_FINAL);
  ASSERT_NE(finisher, nullptr);
  ASSERT_NE(w.sprite("S_PLAYER_01_1"), kNoSprite) << "the double-jumper's looks";
  w.run(1);
  EXPECT_EQ(finisher->sprite, w.sprite("S_PLAYER_01_1"));
}

TEST(LevelEnd, EachWinningFormReactsAndTheOthersPassTheMarker) {
  const std::set<int> winners = {O_BALL, O_ANTI_JUMP, O_JECTPACK, O_UFO, O_WAVE, O_NAVE, O_PLAYER_07};
  std::vector<int> passers;
  for (const FormRow& row : form_table())
    if (!winners.count(row.number)) passers.push_back(row.number);
  EXPECT_EQ(passers.size(), 9u);
  for (int form : winners) {
    FinishLevel w(form);
    w.start("R_LEVEL");
    w.run(1);
    EXPECT_EQ(w.engine.count(O_PLAYER_FINAL), 1) << form;
    EXPECT_EQ(w.count("question"), 1) << form;
  }
  for (int form : passers) {
    FinishLevel w(form);
    w.start("R_LEVEL");
    w.run(3);
    EXPECT_EQ(w.engine.count(form), 1) << form;
    EXPECT_EQ(w.count("question"), 0) << form;
    EXPECT_FALSE(w.engine.sound_playing(1)) << form;
  }
}

TEST(LevelEnd, WhileStillOnTheMarkerTheQuestionComesAgainAndTheSongsStopOnTheBackground) {
  FinishLevel w;
  w.start("R_LEVEL");
  ASSERT_TRUE(w.engine.sound_playing(4));
  w.run(1);
  EXPECT_TRUE(w.engine.sound_playing(4));  // the song goes on until the background is met
  const auto second = w.mark();
  w.run(1);
  EXPECT_EQ(w.count_since("question", second), 1);
  EXPECT_EQ(w.count_since("ad_show", second), 1);
  EXPECT_EQ(w.stops_since(second), kLevelSongOrder);
  EXPECT_FALSE(w.engine.sound_playing(4));
  EXPECT_TRUE(w.engine.sound_playing(1));
}

TEST(LevelEnd, NoToTheQuestionOnlySkipsTheLink) {
  FinishLevel w;
  w.start("R_LEVEL");
  w.run(3);
  EXPECT_GE(w.count("question"), 2);
  EXPECT_EQ(w.count("link"), 0);
  EXPECT_EQ(w.engine.count(O_PLAYER_FINAL), 1);
}

TEST(LevelEnd, ReturnsToTheMainMenuWhenTheJingleEnds) {
  FinishLevel w;
  w.start("R_LEVEL");
  w.run(w.winner_length());  // the jingle plays on the frames 0 .. length - 1
  EXPECT_EQ(w.engine.room_name(), "R_LEVEL");
  Instance* finisher = w.one(O_PLAYER_FINAL);
  ASSERT_NE(finisher, nullptr);
  EXPECT_LT(finisher->x, 900);  // still on its way to the goal point
  w.run(1);
  EXPECT_EQ(w.engine.room_name(), "R_MENU_PRINCIPAL");
}

TEST(LevelEnd, ReturnsAtOnceWhenTheFinishingPlayerTouchesTheGoalPoint) {
  FinishLevel w(O_BALL, 850, 250);
  w.start("R_LEVEL");
  EXPECT_DOUBLE_EQ(w.one(O_PARTICULA_01)->x, 900);
  EXPECT_DOUBLE_EQ(w.one(O_PARTICULA_01)->y, 250);
  w.run(1);
  ASSERT_EQ(w.engine.count(O_PLAYER_FINAL), 1);
  w.run(1);  // steps 5 toward (900, 250) and meets the goal point
  EXPECT_EQ(w.engine.room_name(), "R_MENU_PRINCIPAL");
  EXPECT_TRUE(w.engine.sound_playing(1));
}

TEST(LevelEnd, TheFinishingPlayerKeepsTheFormsPullAndStepsTowardTheGoal) {
  FinishLevel w;
  w.start("R_LEVEL");
  Instance* ball = w.one(O_BALL);
  ball->gravity = 4.2;
  ball->gravity_direction = 270;
  w.run(1);
  Instance* finisher = w.one(O_PLAYER_FINAL);
  ASSERT_NE(finisher, nullptr);
  const double x0 = finisher->x, y0 = finisher->y, v0 = finisher->vspeed;
  w.run(1);
  EXPECT_DOUBLE_EQ(finisher->gravity, 4.2);
  EXPECT_NEAR(finisher->vspeed, v0 + 4.2, 1e-9);
  EXPECT_GT(finisher->x, x0 + 4.9);  // the 5-pixel step toward (900, 250)
  EXPECT_GT(finisher->y, y0);        // falling all the same
}

TEST(LevelEnd, BackspaceInARoomWithTheMarkerShowsAnAdAndGoesToTheMenu) {
  FinishLevel w(O_BALL_DOBLE);
  w.start("R_LEVEL");
  const int shows = w.count("ad_show");
  w.engine.input_key(8);
  w.run(1);
  EXPECT_EQ(w.count("ad_show") - shows, 1);
  EXPECT_EQ(w.engine.room_name(), "R_MENU_PRINCIPAL");
}

}  // namespace
}  // namespace ritmo::test
