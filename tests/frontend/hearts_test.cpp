/*
 * Plays the hearts sequence in the two rooms that hold it. The place in the sequence is final[1],
 * the number of the last heart accepted, and the finished sequence is recorded in logro[8]. A
 * heart counts a click only when it is lit and its turn has come, except that the first one, once
 * lit, restarts the sequence. Conditions are set straight in the game state, and a frame is
 * stepped before a heart's colour is read.
 */
#include "front_game.h"
#include "frontend/room_names.h"

namespace ritmo::test {
namespace {

constexpr int kWhite = 0xFFFFFF;

// Colours are image_blend numbers with red in the low byte: 255 is the red heart, and 33023 is 128
// * 256 + 255, orange.
struct HeartCase {
  const char* heart;
  int colour;
};

// O_CORA_0 first, then the sequence's seven in order.
constexpr HeartCase kHearts[] = {
    {"O_CORA_0", 255},      {"O_CORA_1", 16776960}, {"O_CORA_2", 33023},
    {"O_CORA_3", 16744576}, {"O_CORA_4", 65280},    {"O_CORA_5", 65535},
    {"O_CORA_6", 10485760}, {"O_CORA_7", 16711935},
};

void meet_every_condition(GameState& gs) {
  for (int d = 1; d <= 3; ++d) gs.amor[d] = 10;
  gs.amor[4] = 3;
  for (int flag : {4, 5, 6}) gs.logro[flag] = 1;
}

// Both rooms that hold the hearts behave alike.
struct Hearts : ::testing::TestWithParam<const char*> {
  void SetUp() override {
    game.start_in(GetParam());
    game.frames(1);
  }

  Instance& heart(int n) { return *game.find(kHearts[n].heart); }
  void click(int n) { game.click(heart(n)); }

  FrontGame game;
};

TEST_P(Hearts, UnlitHeartsKeepTheirLookAndIgnoreClicks) {
  GameState& gs = game.state();
  for (int n = 0; n <= 7; ++n) {
    SCOPED_TRACE(kHearts[n].heart);
    // Its being unlit is then the only reason left for a heart to refuse the click.
    gs.final[1] = n == 0 ? 0 : n - 1;  // at its turn
    gs.logro[8] = 0;
    click(n);
    EXPECT_EQ(heart(n).image_blend, kWhite);
    EXPECT_EQ(gs.final[1], n == 0 ? 0 : n - 1);
    EXPECT_EQ(gs.logro[8], 0);
    EXPECT_EQ(game.room(), GetParam());
  }
}

TEST_P(Hearts, TheSequenceInOrderLightsTheRedHeartWhichOpensTheFinalLevel) {
  GameState& gs = game.state();
  meet_every_condition(gs);
  game.frames(1);
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(heart(n).image_blend, kHearts[n].colour) << kHearts[n].heart;
  EXPECT_EQ(heart(0).image_blend, kWhite);

  // Stops at 6: the seventh click leaves final[1] at 6 and sets logro[8] instead.
  for (int n = 1; n <= 6; ++n) {
    click(n);
    EXPECT_EQ(gs.final[1], n);
    EXPECT_EQ(gs.logro[8], 0);
  }
  click(7);
  EXPECT_EQ(gs.final[1], 6);
  EXPECT_EQ(gs.logro[8], 1);
  game.frames(1);
  EXPECT_EQ(heart(0).image_blend, 255);

  // Later clicks still move the sequence; the red heart stays lit and open.
  click(1);
  EXPECT_EQ(gs.final[1], 1);
  EXPECT_EQ(gs.logro[8], 1);
  game.frames(1);
  EXPECT_EQ(heart(0).image_blend, 255);
  click(0);
  EXPECT_EQ(game.room(), kFinalLevelRoom);
}

TEST_P(Hearts, ClicksOutOfTurnChangeNothingAndTheFirstHeartRestarts) {
  GameState& gs = game.state();
  meet_every_condition(gs);
  struct Step {
    int final_before, heart, final_after;
  };
  // In order: a jump ahead, the right heart, a restart by the first heart, two more jumps ahead, a
  // heart clicked twice, and the red heart while unlit.
  const Step steps[] = {
      {1, 3, 1}, {1, 2, 2}, {4, 1, 1}, {0, 2, 0}, {5, 7, 5}, {6, 6, 6}, {3, 0, 3},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(kHearts[s.heart].heart);
    gs.final[1] = s.final_before;
    click(s.heart);
    EXPECT_EQ(gs.final[1], s.final_after);
    EXPECT_EQ(gs.logro[8], 0);
    EXPECT_EQ(game.room(), GetParam());
  }
}

TEST_P(Hearts, AHeartLitLaterCountsFromThen) {
  GameState& gs = game.state();
  meet_every_condition(gs);
  gs.logro[5] = 0;  // shop item 2 not bought
  // With final[1] at 4 it is heart 5's turn, so only the missing logro[5] holds it back.
  gs.final[1] = 4;
  game.frames(1);
  EXPECT_EQ(heart(5).image_blend, kWhite);
  click(5);
  EXPECT_EQ(gs.final[1], 4);

  gs.logro[5] = 1;
  game.frames(1);
  EXPECT_EQ(heart(5).image_blend, 65535);
  click(5);
  EXPECT_EQ(gs.final[1], 5);
}

INSTANTIATE_TEST_SUITE_P(Rooms, Hearts, ::testing::Values(kAchievementsRoom, kEndingRoom));

}  // namespace
}  // namespace ritmo::test
