// The practice rooms: each is its level room with practice's own pieces, each designed level's
// practice is finished by the level's recording, and no checkpoint leads into a death loop: from
// each checkpoint's write, a death brings the run back there, and the recording taken up at that
// moment goes on to finish the practice.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../support/scratch_dir.h"
#include "authoring/level_layouts.h"
#include "frontend/frontend_numbers.h"
#include "frontend/level_table.h"
#include "frontend/room_names.h"
#include "game.h"
#include "level_run.h"
#include "platform/engine.h"
#include "platform/geometry.h"
#include "platform/room_loader.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo {
namespace {

namespace fs = std::filesystem;

// Upper bound on frames for each loop that steps a run, so a form that neither finishes nor dies
// ends in a failed check instead of an endless test.
constexpr std::int64_t kLimit = 4500;

// A kind without a sprite has no mask to build a box from, so it collapses to a point at its
// position; for such a kind the bounds comparison below checks the position alone.
OrientedBox placed_box(Engine& engine, const Placement& p) {
  const Kind& kind = engine.kind(p.kind);
  if (kind.sprite == kNoSprite) {
    OrientedBox b;
    b.min_x = b.max_x = p.x;
    b.min_y = b.max_y = p.y;
    return b;
  }
  const SpriteInfo& s = engine.sprite(kind.sprite);
  return make_box(s.mask_left, s.mask_top, s.mask_right, s.mask_bottom, s.xorigin, s.yorigin, p.x,
                  p.y, p.image_xscale, p.image_yscale, p.image_angle);
}

// Walks the level's instances in order while `i` keeps the matching place in the practice room, so
// order counts as well as content. Whatever remains after `i` must be the checkpoints followed by
// a single loader.
TEST(PracticeRooms, EachIsItsLevelRoomWithPracticesOwnPieces) {
  Engine engine;
  register_game(engine);
  std::string error;
  const auto rooms = load_rooms(engine, fs::path(asset_dir()) / "rooms", error);
  ASSERT_TRUE(rooms) << error;
  auto room = [&](const std::string& name) -> const RoomDef& {
    for (const RoomDef& r : *rooms)
      if (r.name == name) return r;
    throw std::runtime_error("no room " + name);
  };
  for (const LevelPair& pair : level_pairs()) {
    const RoomDef& level = room(level_room(pair.n, pair.k));
    const RoomDef& practice = room(practice_room(pair.n, pair.k));
    SCOPED_TRACE(practice.name);
    EXPECT_EQ(practice.width, level.width);
    const int reward = kind_number(PageRole::Reward, pair.n, pair.k);
    const int music = level_row(pair.n).music_object;
    std::size_t i = 0;
    for (const Placement& l : level.instances) {
      // The reward marker has no counterpart in practice, so it is passed over without advancing
      // `i`.
      if (l.kind == reward) continue;
      ASSERT_LT(i, practice.instances.size());
      const Placement& p = practice.instances[i++];
      // Two kinds are swapped, the level's music object and its end marker; any other kind must be
      // identical.
      const int expected = l.kind == music ? S_PRACTICAS : l.kind == O_FINAL_LEVEL ? GG_PRACTICA : l.kind;
      ASSERT_EQ(p.kind, expected) << "instance " << i - 1;
      // Bounds are compared instead of raw position and scale, so a swapped kind may have another
      // sprite or origin as long as it covers the same area.
      const OrientedBox a = placed_box(engine, l), b = placed_box(engine, p);
      EXPECT_NEAR(a.min_x, b.min_x, 1e-6) << engine.kind(p.kind).name;
      EXPECT_NEAR(a.max_x, b.max_x, 1e-6) << engine.kind(p.kind).name;
      EXPECT_NEAR(a.min_y, b.min_y, 1e-6) << engine.kind(p.kind).name;
      EXPECT_NEAR(a.max_y, b.max_y, 1e-6) << engine.kind(p.kind).name;
    }
    // Then the checkpoints, and the loader, which reaches far beyond the room on every side.
    int checkpoints = 0;
    for (; i < practice.instances.size() && practice.instances[i].kind == O_CHECK_POINT; ++i) ++checkpoints;
    EXPECT_GE(checkpoints, 1);
    ASSERT_EQ(i + 1, practice.instances.size()) << "the loader comes last";
    ASSERT_EQ(practice.instances[i].kind, O_LOAD_CHECK);
    const OrientedBox loader = placed_box(engine, practice.instances[i]);
    // 9600 to the left and right; vertically the loader must reach ten room heights past both
    // edges, so a room 540 high needs -5400 to 5940.
    constexpr double kScreens = 10 * 960;
    EXPECT_LE(loader.min_x, -kScreens);
    EXPECT_LE(loader.min_y, -10 * practice.height);
    EXPECT_GE(loader.max_x, practice.width + kScreens);
    EXPECT_GE(loader.max_y, 11 * practice.height);
  }
}

fs::path recording_of(const std::string& level) {
  return fs::path(asset_dir()) / "replays" / (level + ".txt");
}

// Counts over the whole log, so the result is a running total and logging must be enabled before
// the first step.
int loads_of_check(const Engine& e) {
  int n = 0;
  for (const auto& entry : e.log())
    n += entry.value("event", "") == "load" && entry.value("slot", "") == "check";
  return n;
}

struct Practice {
  int n;
  std::string level;
  std::string room;
};

void PrintTo(const Practice& p, std::ostream* os) { *os << p.room; }

// A designed room that matches no level pair adds no entry here.
std::vector<Practice> designed_practices() {
  std::vector<Practice> out;
  for (const std::string& level : designed_level_rooms())
    for (const LevelPair& p : level_pairs())
      if (level_room(p.n, p.k) == level) out.push_back({p.n, level, practice_room(p.n, p.k)});
  return out;
}

class DesignedPractice : public ::testing::TestWithParam<Practice> {};

TEST_P(DesignedPractice, TheLevelsRecordingFinishesItThroughEveryCheckpoint) {
  const Practice& practice = GetParam();
  test::ScratchDir dir;
  test::LevelRun run(practice.room, recording_of(practice.level), dir / "saves");
  ASSERT_EQ(run.error, "");
  Engine& e = run.s.engine;
  e.enable_log(true);
  // Taken before the first step, while the room still holds its coins. The final check adds no
  // starting balance, so it relies on the run beginning with zero coins: 3 coins placed must give
  // 8.
  const int coins = e.count(O_MONEDA_MAS);
  ASSERT_GE(e.count(O_CHECK_POINT), 1);
  while (run.frame < kLimit && run.in_level()) {
    run.step();
    ASSERT_EQ(loads_of_check(e), 0) << "a death at frame " << run.frame;
  }
  EXPECT_EQ(e.room_name(), kDifficultyRoom);
  EXPECT_EQ(game_state(e).coins[1], coins + 5) << "every coin, and the practice end's five";
}

// The run up to checkpoint `index` (1 = the first touched); then the button stays up until the
// form dies and the run comes back, and from there the recording goes on where it was.
TEST_P(DesignedPractice, FromEachCheckpointADeathReturnsThereAndTheRecordingFinishes) {
  const Practice& practice = GetParam();
  // This run is never stepped; it only counts the checkpoints of the untouched room.
  int checkpoints = 0;
  {
    test::ScratchDir dir;
    test::LevelRun count(practice.room, recording_of(practice.level), dir / "saves");
    ASSERT_EQ(count.error, "");
    checkpoints = count.s.engine.count(O_CHECK_POINT);
  }
  for (int index = 1; index <= checkpoints; ++index) {
    SCOPED_TRACE("checkpoint " + std::to_string(index));
    test::ScratchDir dir;
    test::LevelRun run(practice.room, recording_of(practice.level), dir / "saves");
    Engine& e = run.s.engine;
    e.enable_log(true);
    // A touched checkpoint leaves the count, so the difference is the number touched. With 3
    // checkpoints and index 2, the loop stops once 1 is left; two touched in one frame would
    // overshoot and fail the check below.
    while (run.frame < kLimit && run.in_level() && checkpoints - e.count(O_CHECK_POINT) < index)
      run.step();
    ASSERT_EQ(checkpoints - e.count(O_CHECK_POINT), index) << "not reached";
    const std::int64_t written = run.frame - 1;  // the frame whose contact wrote "check"
    // The idle loop feeds no input, so a button held here would get no release from the recording.
    ASSERT_FALSE(e.pointer_held()) << "the button is held at the checkpoint";

    std::int64_t idle = 0;
    // Steps the engine directly instead of through `run.step()`, which keeps the recording silent
    // and leaves `run.frame` where it was.
    while (idle < kLimit && run.in_level() && loads_of_check(e) == 0) {
      e.step_frame();
      ++idle;
    }
    // Reaching the end without input is accepted, as there is then no death to return from.
    if (!run.in_level()) {
      EXPECT_EQ(e.room_name(), kDifficultyRoom) << "finished without another press";
      continue;
    }
    ASSERT_EQ(loads_of_check(e), 1) << "the form never died";
    // The restored state must already lack the touched checkpoint: with 3 checkpoints and index 2,
    // one stands.
    EXPECT_EQ(e.count(O_CHECK_POINT), checkpoints - index) << "back at the checkpoint's write";

    // Input resumes with the frame after the write: written at 900, the next one fed is 901,
    // however many idle frames passed.
    run.frame = written + 1;
    while (run.frame < kLimit && run.in_level()) {
      run.step();
      // The total stays at 1 from the deliberate death, so a second load means the form died
      // again.
      ASSERT_EQ(loads_of_check(e), 1) << "a death loop: died again at frame " << run.frame;
    }
    EXPECT_EQ(e.room_name(), kDifficultyRoom);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, DesignedPractice, ::testing::ValuesIn(designed_practices()),
                         [](const auto& info) { return info.param.room; });

}  // namespace
}  // namespace ritmo
