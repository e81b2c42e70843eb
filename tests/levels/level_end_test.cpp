// Where each easy level's reward marker stands: it leaves the room during the finishing run of the
// recording, and it stays in the room when the form dies at the last obstacle before the marker
// (the recording without its last press), until the death restarts the level. The marker scrolls
// with the world, so it is followed here through the level-end marker, which scrolls alike: the
// reward marker's own behaviour belongs to the rewards.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../support/scratch_dir.h"
#include "level_run.h"
#include "frontend/level_table.h"
#include "game.h"
#include "state/object_numbers.h"

namespace ritmo {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kLimit = 4000;
constexpr int kGrid = 60;

// The recording's run, with the two markers followed.
struct LevelRun : test::LevelRun {
  using test::LevelRun::LevelRun;

  // Call at the start: the placed positions of the two markers.
  void note_markers(int reward_kind) {
    reward = reward_kind;
    finish_x0 = s.engine.first(O_FINAL_LEVEL)->x;
    reward_x0 = s.engine.first(reward)->x;
  }

  // Whether the reward marker, moved as far as the world has scrolled, lies wholly left of the room.
  bool reward_gone() {
    Engine& e = s.engine;
    const Instance* finish = e.first(O_FINAL_LEVEL);
    const Instance* marker = e.first(reward);
    if (!finish || !marker) return false;
    return e.box_at(*marker, reward_x0 + (finish->x - finish_x0), marker->y).max_x <= 0;
  }

  int reward = -1;
  double finish_x0 = 0, reward_x0 = 0;
};

std::string recording(const std::string& room) {
  return test::read_file(fs::path(asset_dir()) / "replays" / (room + ".txt"));
}

// The recording without its last press and the release that ends it.
std::string without_last_press(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  auto is = [](const std::string& line, const char* event) {
    return line.size() > std::strlen(event) && line.find(std::string(" ") + event) != std::string::npos &&
           line[0] != '#';
  };
  std::size_t last_down = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (is(lines[i], "down")) last_down = i;
  std::string out;
  bool dropping = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == last_down) dropping = true;
    if (dropping) {
      if (i != last_down && is(lines[i], "up")) dropping = false;
      continue;
    }
    out += lines[i] + "\n";
  }
  return out;
}

struct Level {
  int n;
  std::string room;
};

void PrintTo(const Level& level, std::ostream* os) { *os << level.room; }

std::vector<Level> easy_levels() {
  std::vector<Level> levels;
  for (int n = 1; n <= kLevelCount; ++n)
    if (pair_exists(n, 0)) levels.push_back({n, level_room(n, 0)});
  return levels;
}

class RewardMarker : public ::testing::TestWithParam<Level> {};

TEST_P(RewardMarker, LeavesTheRoomDuringTheFinishingRun) {
  const Level& level = GetParam();
  test::ScratchDir dir;
  const fs::path input = dir.write("run.txt", recording(level.room));
  LevelRun run(level.room, input, dir / "saves");
  ASSERT_EQ(run.error, "");
  Engine& e = run.s.engine;
  run.note_markers(e.kind_number(kind_name(PageRole::Reward, level.n, 0)));
  while (run.frame < kLimit && run.in_level() && e.count(O_PLAYER_FINAL) == 0) {
    ASSERT_FALSE(run.reward_gone()) << "gone before the end, at frame " << run.frame;
    run.step();
  }
  ASSERT_GT(e.count(O_PLAYER_FINAL), 0) << "the recording does not reach the marker";
  bool gone = false;
  while (run.frame < kLimit && run.in_level()) {
    gone = gone || run.reward_gone();
    run.step();
  }
  EXPECT_TRUE(gone) << "the reward marker was still in the room when the level ended";
  EXPECT_EQ(e.room_name(), "R_MENU_PRINCIPAL");
}

TEST_P(RewardMarker, StaysInTheRoomAfterADeathAtTheLastObstacle) {
  const Level& level = GetParam();
  test::ScratchDir dir;
  const fs::path input = dir.write("run.txt", without_last_press(recording(level.room)));
  LevelRun run(level.room, input, dir / "saves");
  ASSERT_EQ(run.error, "");
  Engine& e = run.s.engine;
  run.note_markers(e.kind_number(kind_name(PageRole::Reward, level.n, 0)));
  while (run.frame < kLimit && e.count(O_MUERTE) == 0) {
    ASSERT_EQ(e.count(O_PLAYER_FINAL), 0) << "finished without the last press";
    run.step();
  }
  ASSERT_GT(e.count(O_MUERTE), 0) << "the form never died";
  const Instance* finish = e.first(O_FINAL_LEVEL);
  ASSERT_NE(finish, nullptr);
  EXPECT_LT(finish->x - e.first(O_MUERTE)->x, 10 * kGrid) << "the death was not near the end";
  // The death object restarts the level when its animation ends.
  while (run.frame < kLimit && e.count(O_MUERTE) > 0) {
    EXPECT_FALSE(run.reward_gone()) << "gone at frame " << run.frame;
    run.step();
  }
  EXPECT_EQ(e.room_name(), level.room);
  EXPECT_EQ(e.count(O_MUERTE), 0) << "the level restarted";
}

INSTANTIATE_TEST_SUITE_P(EasyLevels, RewardMarker, ::testing::ValuesIn(easy_levels()),
                         [](const auto& info) { return info.param.room; });

}  // namespace
}  // namespace ritmo
