/*
 * Drives a whole game into the final level and checks what the goal, the song and the exits do
 * there. The fixture's SetUp starts in kFinalLevelRoom with the start-up defaults. A form is
 * dropped on the goal, a frame is stepped, and the outcome is read from the room name, the game
 * state and the event log. The state outlives a change of room within one test, which is what lets
 * endings be counted over several visits.
 */
#include "assets/room_names.h"
#include "assets/sounds.h"
#include "front_game.h"
#include "frontend/room_names.h"
#include "platform/key_codes.h"

namespace ritmo::test {
namespace {

struct FinalLevel : ::testing::Test {
  void SetUp() override { game.start_in(kFinalLevelRoom); }

  // A form standing on the final goal, the level's own form left where it is.
  void put_on_goal(const std::string& form) {
    // Only places the form; callers step a frame afterwards to let it meet the goal. The goal
    // scrolls, so its centre is read at the moment of use.
    Instance* goal = game.find("O_SANS");
    ASSERT_NE(goal, nullptr);
    const Vec2 c = game.centre(*goal);
    game.engine.create(game.number(form), c.x, c.y);
  }

  FrontGame game;
};

TEST_F(FinalLevel, OtherFormsOnTheGoalChangeNothingAndTheGoalScrollsOn) {
  for (const char* form : {"O_BALL_DOBLE", "O_ROBOT", "O_BALL_GRAVITY"}) {
    SCOPED_TRACE(form);
    game.go(kFinalLevelRoom);
    put_on_goal(form);
    Instance* goal = game.find("O_SANS");
    // Read after go() has stepped its own frame, so the difference covers exactly the one frame
    // below.
    const double x = goal->x;
    game.frames(1);
    EXPECT_EQ(game.room(), kFinalLevelRoom);
    EXPECT_EQ(game.state().gamefinal[1], 0);
    EXPECT_DOUBLE_EQ(goal->x, x - 15) << "world speed 1";
  }
}

TEST_F(FinalLevel, TheBallOnTheGoalCountsOneEndingAndLeadsToTheEndingRoom) {
  for (int endings = 0; endings < 2; ++endings) {
    SCOPED_TRACE(endings);
    game.go(kFinalLevelRoom);
    put_on_goal("O_BALL");
    game.frames(1);
    // The count is kept across go(): the first pass takes it from 0 to 1, the second from 1 to 2.
    EXPECT_EQ(game.state().gamefinal[1], endings + 1);
    EXPECT_EQ(game.room(), kEndingRoom);
  }
}

TEST_F(FinalLevel, ItsSongStartsOnceAndGoesOnThroughRestarts) {
  const auto plays = game.events("sound_play");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0]["sound"], "MEGALOVANIA");
  EXPECT_EQ(plays[0]["loop"], false);
  const auto stops = game.events("sound_stop");
  // A stop entry is matched by the sound's number, a play entry by its name.
  EXPECT_TRUE(std::any_of(stops.begin(), stops.end(), [](const auto& e) { return e["sound"] == SND_MENU; }));

  // Marks the end of the log so that the start already counted above is left out.
  const std::size_t before = game.log_size();
  game.engine.room_restart();
  game.frames(1);
  EXPECT_TRUE(game.events("sound_play", before).empty());
  EXPECT_TRUE(game.engine.sound_playing(SND_MEGALOVANIA));
}

TEST_F(FinalLevel, AfterTheEndingTheMenuPlaysItsSongAndTheAchievementsLeadToTheEnding) {
  game.engine.sound_play("MENU", true);  // as the front end left it
  put_on_goal("O_BALL");
  game.frames(1);
  ASSERT_EQ(game.room(), kEndingRoom);
  EXPECT_FALSE(game.engine.sound_playing(SND_MENU));
  EXPECT_TRUE(game.engine.sound_playing(SND_MEGALOVANIA));

  game.click("O_ATRAS_MENU_PRINCIPAL");
  ASSERT_EQ(game.room(), kMainMenuRoom);
  game.frames(1);
  EXPECT_EQ(game.find("O_LOGROS"), nullptr);
  ASSERT_NE(game.find("O_LOGROS_FINALES"), nullptr);
  EXPECT_FALSE(game.engine.sound_playing(SND_MENU));
  EXPECT_TRUE(game.engine.sound_playing(SND_MEGALOVANIA));
  game.click("O_LOGROS_FINALES");
  EXPECT_EQ(game.room(), kEndingRoom);
}

// The final level is a level like the others: each attempt starts from the level reset, and the
// back keys leave it for the main menu.
TEST_F(FinalLevel, EachAttemptStartsFromTheLevelResetAndTheBackKeysLeave) {
  for (int key : {kKeyDelete, kKeyEscape, kKeyBackspace}) {
    SCOPED_TRACE(key);
    // Spoils two of the reset values first; zeros left from an earlier entry would prove nothing.
    game.state().grav[0] = 2;
    game.state().scala[0] = 1;
    game.go(kFinalLevelRoom);
    EXPECT_EQ(game.state().grav[0], 0);
    EXPECT_EQ(game.state().scala[0], 0);
    game.engine.input_key(key);
    game.frames(1);
    EXPECT_EQ(game.room(), kMainMenuRoom);
  }
}

TEST_F(FinalLevel, PlayFinalLeadsToTheEndingRoom) {
  game.go(kAchievementsRoom);
  game.click("O_PLAY_FINAL");
  EXPECT_EQ(game.room(), kEndingRoom);
}

TEST_F(FinalLevel, TheFinalChallengeWaitsOnItsFlag) {
  for (const char* room : {kAchievementsRoom, kEndingRoom}) {
    SCOPED_TRACE(room);
    game.go(room);
    Instance* challenge = game.find("O_FINAL_CHALLENGE");
    ASSERT_NE(challenge, nullptr);
    game.state().logro[8] = 1;  // not even the solved hearts open it
    game.click(*challenge);
    game.frames(1);
    EXPECT_EQ(game.room(), room);
    EXPECT_EQ(challenge->image_blend, 0xFFFFFF);
  }
  // Were the flag ever set, the button would light and lead to the final level.
  game.state().logro[11] = 1;
  // The loop ended in kEndingRoom, so this is that room's button; it takes its colour in a step.
  game.frames(1);
  EXPECT_EQ(game.find("O_FINAL_CHALLENGE")->image_blend, 65535);
  game.click("O_FINAL_CHALLENGE");
  EXPECT_EQ(game.room(), kFinalLevelRoom);
}

}  // namespace
}  // namespace ritmo::test
