// What the reward markers pay: coins, the completion flag and the in-order counters, once per
// marker, and how that reaches the badges and the saved progress.
#include <array>
#include <vector>

#include "platform/input_script.h"
#include "assets/room_names.h"
#include "front_game.h"
#include "frontend/level_table.h"
#include "frontend/room_names.h"
#include "state/object_numbers.h"

namespace ritmo::test {
namespace {

// A room with no scrolling world of its own, so that only the marker moves.
constexpr const char* kQuietRoom = kDifficultyRoom;

// A marker of the pair set wholly left of the room: it pays in the frame after its creation.
Instance& place_outside(FrontGame& game, int n, int k) {
  return game.engine.create(kind_number(PageRole::Reward, n, k), -500, 200);
}

void award(FrontGame& game, int n, int k) {
  place_outside(game, n, k);
  game.frames(1);
}

// Every flag of every difficulty, slot by slot, so that a test sees a write to the wrong one.
std::vector<int> all_flags(GameState& s) {
  std::vector<int> out;
  for (int k = 0; k < kDifficultyCount; ++k)
    for (int n = 1; n <= kLevelCount; ++n) out.push_back(pair_exists(n, k) ? completion_flag(s, n, k) : 0);
  return out;
}

std::array<int, 5> counters(const GameState& s) {
  return {s.amor[0], s.amor[1], s.amor[2], s.amor[3], s.amor[4]};
}

TEST(RewardMarkers, EachOfTheFortyThreePaysItsOwnRowFromTheDefaults) {
  int rows = 0;
  for (const LevelPair& p : level_pairs()) {
    SCOPED_TRACE(kind_name(PageRole::Reward, p.n, p.k));
    FrontGame game;
    game.start_in(kQuietRoom);
    std::vector<int> flags = all_flags(game.state());
    award(game, p.n, p.k);
    EXPECT_EQ(game.state().coins[1], 5 * (p.n + 1));
    flags[p.k * kLevelCount + p.n - 1] = 1;
    EXPECT_EQ(all_flags(game.state()), flags) << "only the pair's own flag is set";
    // From 0, only a first level counts: level 1 on its difficulty's slot, level 11 on normal.
    std::array<int, 5> expected{};
    if (p.k > 0 && p.n == 1) expected[p.k] = 1;
    if (p.k == 1 && p.n == 11) expected[4] = 1;
    EXPECT_EQ(counters(game.state()), expected);
    ++rows;
  }
  EXPECT_EQ(rows, 43);
}

struct CounterCase {
  const char* what;
  int k;
  std::vector<int> levels;  // paid in this order
  int slot;
  int expected;
};

TEST(RewardMarkers, CountersStepOnlyForTheNextLevelInOrder) {
  std::vector<CounterCase> cases = {
      {"levels 1 to 10 in order", 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, 10},
      {"3 before 2 counts only when it pays again", 1, {1, 3, 2, 3}, 1, 3},
      {"a level paid twice counts once", 3, {1, 1, 2, 2}, 3, 2},
      {"level 10 first, then 1", 1, {10, 1}, 1, 1},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.what);
    FrontGame game;
    game.start_in(kQuietRoom);
    int coins = 0;
    for (int n : c.levels) {
      award(game, n, c.k);
      coins += level_coins(n);
    }
    EXPECT_EQ(game.state().amor[c.slot], c.expected);
    EXPECT_EQ(game.state().coins[1], coins) << "every award pays its coins";
    for (int slot = 0; slot <= 4; ++slot) {
      if (slot == c.slot) continue;
      EXPECT_EQ(game.state().amor[slot], 0) << "slot " << slot;
    }
  }
}

TEST(RewardMarkers, LevelElevenCountsOnNormalThenThirdThenFourth) {
  FrontGame game;
  game.start_in(kQuietRoom);
  award(game, 11, 3);
  EXPECT_EQ(game.state().amor[4], 0) << "the fourth difficulty first does not count";
  EXPECT_EQ(game.state().hard[11], 1);
  std::vector<int> seen;
  for (int k : {1, 2, 3}) {
    award(game, 11, k);
    seen.push_back(game.state().amor[4]);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(game.state().coins[1], 4 * 60);
  EXPECT_EQ(game.state().amor[1] + game.state().amor[2] + game.state().amor[3], 0);
}

TEST(RewardMarkers, EasyAwardsNeverTouchTheCounters) {
  FrontGame game;
  game.start_in(kQuietRoom);
  for (int n = 1; n <= 10; ++n) award(game, n, 0);
  EXPECT_EQ(counters(game.state()), (std::array<int, 5>{}));
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(game.state().facil[n], 1);
}

TEST(RewardMarkers, AMarkerThatStaysOutsidePaysOnce) {
  FrontGame game;
  game.start_in(kQuietRoom);
  place_outside(game, 4, 1);
  game.frames(1);
  EXPECT_EQ(game.state().coins[1], 25) << "placed outside, it pays in the first frame";
  game.frames(120);
  EXPECT_EQ(game.state().coins[1], 25);
}

// Inside the room it scrolls left at the world speed and pays in the first frame in which its
// whole box lies left of the room, not before.
TEST(RewardMarkers, PaysWhenItsWholeBoxHasLeftTheRoom) {
  FrontGame game;
  game.start_in(kQuietRoom);
  Instance& marker = game.engine.create(kind_number(PageRole::Reward, 2, 0), 100, 200);
  const int id = marker.id;
  int frames = 0;
  while (game.state().coins[1] == 0 && frames < 200) {
    const Instance* m = game.engine.find(id);
    ASSERT_NE(m, nullptr);
    EXPECT_GT(game.engine.box(*m).max_x, 0) << "paid nothing while any of it was inside";
    game.frames(1);
    ++frames;
  }
  const Instance* m = game.engine.find(id);
  ASSERT_NE(m, nullptr) << "a marker is never removed";
  EXPECT_LE(game.engine.box(*m).max_x, 0);
  EXPECT_DOUBLE_EQ(m->hspeed, -15) << "the speed of velocidad 1";
  EXPECT_EQ(game.state().coins[1], 15);
}

// Level 1 of the fourth difficulty played from its recording: the marker pays during the finishing
// run, and the main menu's start writes the award to "guardar".
TEST(RewardMarkers, AWinPaysBeforeTheMainMenuAndTheBadgeAndSaveShowIt) {
  MemorySlots slots;
  int game_coins = 0;
  {
    FrontGame game(&slots);
    std::string error;
    std::optional<InputScript> run =
        InputScript::load(asset_dir() + "/replays/" + level_room(1, 3) + ".txt", error);
    ASSERT_TRUE(run) << error;
    game.start_in(level_room(1, 3));
    // The marker's award and the level's coins, which the recording picks every one of.
    const int coins = level_coins(1) + game.engine.count(game.engine.kind_number("O_MONEDA_MAS"));
    for (int f = 0; f < 70 * 30 && game.room() != kMainMenuRoom; ++f) {
      run->feed(game.engine, f);
      game.frames(1);
    }
    ASSERT_EQ(game.room(), kMainMenuRoom);
    EXPECT_EQ(game.state().coins[1], coins);
    game_coins = game.state().coins[1];
    EXPECT_EQ(game.state().hard[1], 1);
    EXPECT_EQ(game.state().amor[3], 1);
    game.go(page_room(1, 3));
    const Instance* badge = game.find(kind_name(PageRole::Badge, 1, 3));
    ASSERT_NE(badge, nullptr);
    game.frames(game.engine.sprite(badge->sprite).frames + 1);  // it lights at its cycle's end
    EXPECT_EQ(game.engine.sprite(badge->sprite).name, "GG");
  }
  FrontGame later(&slots);
  later.start_game();
  later.frames(1);
  EXPECT_EQ(later.state().coins[1], game_coins) << "the award is in guardar";
  EXPECT_EQ(later.state().hard[1], 1);
  EXPECT_EQ(later.state().amor[3], 1);
}

// A run that leaves before the marker has gone pays nothing, and nothing reaches the save.
TEST(RewardMarkers, ALevelLeftBeforeTheEndPaysNothing) {
  FrontGame game;
  game.start_in(level_room(1, 1));
  game.frames(10);
  game.engine.input_key(27);
  game.frames(2);
  ASSERT_EQ(game.room(), kMainMenuRoom);
  EXPECT_EQ(game.state().coins[1], 0);
  EXPECT_EQ(game.state().normal[1], 0);
}

}  // namespace
}  // namespace ritmo::test
