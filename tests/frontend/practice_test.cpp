// Practice mode in a short practice room: the start written to "check", a checkpoint, a death
// caught by the loader and the run restored, the practice end, and the back keys.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/scratch_dir.h"
#include "assets/sounds.h"
#include "assets/room_names.h"
#include "authoring/room_plans.h"
#include "authoring/tiled_map.h"
#include "front_game.h"
#include "frontend/front_kinds.h"
#include "frontend/frontend_numbers.h"
#include "frontend/level_table.h"
#include "frontend/room_names.h"
#include "state/object_numbers.h"
#include "world/level_songs.h"

namespace ritmo::test {
namespace {

constexpr int kLevel = 7, kDifficulty = 3;
const std::string kPractice = practice_room(kLevel, kDifficulty);
constexpr int kLimit = 30 * 20;

// The tests' own short practice room, whatever the level's grid holds: the level's practice room
// as the room plans make it for a level without a grid file (the ball on a flat floor, a
// checkpoint halfway, the practice end a few seconds in), written once into a scratch folder.
const std::string& short_practice_file() {
  static const ScratchDir dir;
  static const std::string file = [] {
    Engine engine;
    register_game(engine);
    const std::filesystem::path no_grids = dir / "levels";
    std::filesystem::create_directories(no_grids);
    const RoomPlan plan = practice_room_plan(engine, kLevel, kDifficulty, no_grids);
    return dir.write(kPractice + ".json", tiled_map_text(plan)).string();
  }();
  return file;
}

// The whole game with the short room in the place of the practice room of its name.
class PracticeGame : public FrontGame {
 public:
  explicit PracticeGame(MemorySlots* slots = nullptr) : FrontGame(slots, short_practice_file()) {}
};

std::size_t count_slot_events(const FrontGame& game, const std::string& event, std::size_t from = 0) {
  std::size_t n = 0;
  for (const auto& e : game.events(event, from)) n += e["slot"] == "check";
  return n;
}

// Runs until the ball has touched the room's checkpoint.
void run_to_checkpoint(FrontGame& game) {
  for (int f = 0; f < kLimit && game.engine.count(O_CHECK_POINT) > 0; ++f) game.frames(1);
  ASSERT_EQ(game.engine.count(O_CHECK_POINT), 0) << "the ball never reached the checkpoint";
}

// A spike on the floor `ahead` pixels in front of the ball, which the ball runs into.
void spike_ahead(FrontGame& game, double ahead) {
  Instance* ball = game.find("O_BALL");
  ASSERT_NE(ball, nullptr);
  const OrientedBox b = game.engine.box(*ball);
  Instance& spike = game.engine.create(O_ENEMIGO_01, b.max_x + ahead, 0);
  spike.y += b.max_y - game.engine.box(spike).max_y;
}

// Runs until the death object has been caught and "check" loaded.
void run_to_restore(FrontGame& game) {
  const std::size_t loads = count_slot_events(game, "load");
  for (int f = 0; f < kLimit && count_slot_events(game, "load") == loads; ++f) game.frames(1);
  ASSERT_EQ(count_slot_events(game, "load"), loads + 1) << "no load of check";
}

TEST(Practice, TheStartIsWrittenWithTheControllersResetAndPracticeMusicLoops) {
  PracticeGame game;
  game.start_in(kDifficultyRoom);
  // What the last level left behind; the controller resets it as the practice room starts.
  game.state().velocidad[0] = 5;
  game.state().grav[0] = 1;
  game.state().tema[0] = 7;
  game.state().scala[0] = 2;
  const std::size_t from = game.log_size();
  game.go(kPractice);
  EXPECT_EQ(count_slot_events(game, "save", from), 1u);
  std::vector<std::string> played;
  for (const auto& e : game.events("sound_play", from)) played.push_back(e["sound"]);
  EXPECT_EQ(played, (std::vector<std::string>{"PRACTICA"}));
  EXPECT_TRUE(game.events("sound_play", from).at(0)["loop"].get<bool>());
  std::vector<int> stopped;
  for (const auto& e : game.events("sound_stop", from)) stopped.push_back(e["sound"]);
  for (int s : {int(SND_MENU), int(SND_WINNER), int(SND_DEADTH), 4, 18})
    EXPECT_NE(std::count(stopped.begin(), stopped.end(), s), 0) << "sound " << s << " stopped";
  EXPECT_EQ(std::count(stopped.begin(), stopped.end(), int(SND_PRACTICA)), 0);
  EXPECT_EQ(std::count(stopped.begin(), stopped.end(), int(SND_MEGALOVANIA)), 0);

  // A death before the checkpoint goes back to the room's start, with the values reset.
  const double start_x = game.find("O_BALL")->x;
  game.frames(5);
  game.state().velocidad[0] = 3;
  game.state().tema[0] = 9;
  spike_ahead(game, 30);
  run_to_restore(game);
  game.frames(1);
  EXPECT_EQ(game.room(), kPractice);
  EXPECT_EQ(game.state().velocidad[0], 1);
  EXPECT_EQ(game.state().grav[0], 0);
  EXPECT_EQ(game.state().tema[0], 0);
  EXPECT_EQ(game.state().scala[0], 0);
  ASSERT_NE(game.find("O_BALL"), nullptr);
  EXPECT_EQ(game.engine.count(O_CHECK_POINT), 1) << "the checkpoint is there again";
  EXPECT_NEAR(game.find("O_BALL")->x, start_x, 1e-9);
}

TEST(Practice, ADeathAfterTheCheckpointRestoresTheRunAsItWasWritten) {
  PracticeGame game;
  game.start_in(kPractice);
  game.frames(1);
  run_to_checkpoint(game);
  ASSERT_EQ(count_slot_events(game, "save"), 2u) << "the start, then the checkpoint";
  const int coins = game.state().coins[1], ads = game.state().ads[0];
  const double x = game.find("O_BALL")->x, y = game.find("O_BALL")->y;
  const std::size_t from = game.log_size();

  // A coin picked after the checkpoint, then a death.
  Instance* ball = game.find("O_BALL");
  game.engine.create(O_MONEDA_MAS, ball->x + 60, ball->y);
  spike_ahead(game, 150);
  for (int f = 0; f < kLimit && game.engine.count(O_MUERTE) == 0; ++f) game.frames(1);
  ASSERT_GT(game.engine.count(O_MUERTE), 0);
  EXPECT_EQ(game.state().coins[1], coins + 1);
  EXPECT_EQ(game.state().ads[0], ads + 1) << "the death is counted";
  run_to_restore(game);
  game.frames(1);

  EXPECT_EQ(game.room(), kPractice);
  EXPECT_EQ(game.state().coins[1], coins) << "the coin picked after the write is taken back";
  EXPECT_EQ(game.state().ads[0], ads) << "ads as written";
  EXPECT_EQ(game.engine.count(O_CHECK_POINT), 0) << "the checkpoint stays used";
  EXPECT_EQ(game.engine.count(O_MUERTE), 0);
  EXPECT_EQ(game.engine.count(O_ENEMIGO_01), 0) << "the spike came after the write";
  ASSERT_NE(game.find("O_BALL"), nullptr);
  EXPECT_LT(std::abs(game.find("O_BALL")->x - x), 1);
  EXPECT_LT(std::abs(game.find("O_BALL")->y - y), 20);
  EXPECT_TRUE(game.events("restart", from).empty()) << "the room was not restarted";
  for (const auto& e : game.events("sound_play", from)) EXPECT_NE(e["sound"], "PRACTICA");
  for (const auto& e : game.events("sound_stop", from)) EXPECT_NE(e["sound"], int(SND_PRACTICA));
}

TEST(Practice, ADeathAboveOrBelowTheRoomIsCaughtToo) {
  for (double y : {-3000.0, 540 + 3000.0}) {
    PracticeGame game;
    game.start_in(kPractice);
    game.frames(2);
    game.engine.create(O_MUERTE, 500, y);
    game.frames(2);
    EXPECT_EQ(count_slot_events(game, "load"), 1u) << "y " << y;
    EXPECT_EQ(game.engine.count(O_MUERTE), 0);
    game.frames(60);
    EXPECT_TRUE(game.events("restart").empty());
  }
}

TEST(Practice, TheEndPaysFiveAndGoesToTheDifficultyScreenWithItsMusic) {
  PracticeGame game;
  game.start_in(kPractice);
  for (int f = 0; f < kLimit && game.room() == kPractice; ++f) game.frames(1);
  EXPECT_EQ(game.room(), kDifficultyRoom);
  EXPECT_EQ(game.state().coins[1], 5);
  EXPECT_FALSE(game.engine.sound_playing(SND_PRACTICA));
  EXPECT_TRUE(game.engine.sound_playing(SND_MENU));
}

TEST(Practice, WhileTheWinJinglePlaysTheEndPaysButStays) {
  PracticeGame game;
  game.start_in(kPractice);
  game.frames(1);
  play_sound(game.engine, SND_WINNER, false);
  game.engine.create(GG_PRACTICA, -500, 100);
  game.frames(1);
  EXPECT_EQ(game.state().coins[1], 5);
  EXPECT_FALSE(game.engine.sound_playing(SND_PRACTICA));
  game.frames(1);
  EXPECT_EQ(game.room(), kPractice);
  game.frames(30);
  EXPECT_EQ(game.state().coins[1], 5) << "once per pass";
}

TEST(Practice, EscapeWritesCheckAndLeavesAndTheNextEntryStartsAfresh) {
  MemorySlots slots;
  PracticeGame game(&slots);
  game.start_in(kPractice);
  game.frames(1);
  run_to_checkpoint(game);
  const std::size_t from = game.log_size();
  game.engine.input_key(27);
  game.frames(1);
  EXPECT_EQ(count_slot_events(game, "save", from), 1u);
  EXPECT_EQ(game.room(), kMainMenuRoom);
  {
    // Written before the room changed: the slot holds the practice room as the key left it.
    PracticeGame other(&slots);
    other.start_in(kDifficultyRoom);
    other.engine.load_slot("check");
    other.frames(1);
    EXPECT_EQ(other.room(), kPractice);
    EXPECT_EQ(other.engine.count(O_CHECK_POINT), 0);
  }
  game.go(kPractice);
  EXPECT_EQ(game.engine.count(O_CHECK_POINT), 1) << "entered from its start";
}

// Left alone, the ball passes the checkpoint and the practice end, on every entry: two writes
// (the start, the checkpoint), no load, the practice's pay, and back to the difficulty screen.
TEST(Practice, LeftAloneThePracticeIsFinishedThroughItsCheckpointOnEveryEntry) {
  PracticeGame game;
  game.start_in(kDifficultyRoom);
  for (int entry = 1; entry <= 2; ++entry) {
    SCOPED_TRACE(entry);
    const int coins = game.state().coins[1];
    const std::size_t before = game.log_size();
    game.go(kPractice);
    ASSERT_EQ(game.engine.count(O_CHECK_POINT), 1);
    for (int f = 0; f < kLimit && game.room() == kPractice; ++f) game.frames(1);
    EXPECT_EQ(game.room(), kDifficultyRoom);
    EXPECT_EQ(game.state().coins[1], coins + 5);
    EXPECT_EQ(count_slot_events(game, "save", before), 2u) << "the start and the checkpoint";
    EXPECT_EQ(count_slot_events(game, "load", before), 0u);
  }
}

}  // namespace
}  // namespace ritmo::test
