// The coins of each designed level stand where its recorded run passes: the recording picks every
// one of them before the level ends, and the level's reward comes on top (the final level has
// none).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/scratch_dir.h"
#include "authoring/level_layouts.h"
#include "frontend/frontend_numbers.h"
#include "frontend/level_table.h"
#include "frontend/room_names.h"
#include "level_run.h"
#include "state/game_state.h"

namespace ritmo {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kLimit = 4000;
constexpr int kFewestCoins = 5;  // a designed level without coins to pick has lost them

int level_number(const std::string& room) {
  for (const LevelPair& p : level_pairs())
    if (level_room(p.n, p.k) == room) return p.n;
  return 0;
}

class LevelCoins : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelCoins, TheRecordingPicksEveryCoin) {
  const std::string& room = GetParam();
  test::ScratchDir dir;
  const fs::path input = fs::path(asset_dir()) / "replays" / (room + ".txt");
  test::LevelRun run(room, input, dir / "saves");
  ASSERT_EQ(run.error, "");
  Engine& e = run.s.engine;
  const int placed = e.count(O_MONEDA_MAS);
  EXPECT_GE(placed, kFewestCoins);
  while (run.frame < kLimit && run.in_level() && e.count(O_PLAYER_FINAL) == 0) run.step();
  if (room == kFinalLevelRoom) {  // its goal pays nothing and leads to the ending at once
    ASSERT_EQ(e.room_name(), kEndingRoom) << "the recording does not reach the goal";
    EXPECT_EQ(game_state(e).coins[1], placed) << "coins missed by the run";
    return;
  }
  ASSERT_GT(e.count(O_PLAYER_FINAL), 0) << "the recording does not finish the level";
  EXPECT_EQ(game_state(e).coins[1], placed) << "coins missed by the run";
  while (run.frame < kLimit && run.in_level()) run.step();
  EXPECT_EQ(game_state(e).coins[1], placed + level_coins(level_number(room)));
}

INSTANTIATE_TEST_SUITE_P(DesignedLevels, LevelCoins, ::testing::ValuesIn(designed_level_rooms()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace ritmo
