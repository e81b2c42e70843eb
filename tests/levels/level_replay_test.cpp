// Every designed level, played by the `ritmo` program from its committed recording: the form
// reaches the level's end while the song lasts, whatever the seed, and the game leaves the level
// for the room that follows it (the main menu; after the final level, the ending's room, one
// ending counted); played without input, no level is finished.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/scratch_dir.h"
#include "assets/sounds.h"
#include "authoring/level_layouts.h"
#include "frontend/level_table.h"
#include "frontend/room_names.h"
#include "game.h"

namespace ritmo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kEasy = 0;
constexpr const char* kMenu = "R_MENU_PRINCIPAL";
constexpr const char* kRatingQuestion = "¿LIKE? XD";
constexpr int kFps = kFramesPerSecond;

// A designed level and how its end shows: the easy levels' level-end marker asks the rating
// question; the final level's goal leads to the ending's room.
struct DesignedLevel {
  std::string room;
  int song;  // sound number
  std::string after;  // the room that follows the finished level
};

void PrintTo(const DesignedLevel& level, std::ostream* os) { *os << level.room; }

// The levels designed so far on each difficulty, the others holding stand-ins.
struct DesignedDifficulty {
  int k;
  std::vector<int> levels;
};
const DesignedDifficulty kDesigned[] = {
    {kEasy, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
};

std::vector<DesignedLevel> designed_levels() {
  std::vector<DesignedLevel> levels;
  for (const DesignedDifficulty& d : kDesigned)
    for (int n : d.levels) levels.push_back({level_room(n, d.k), level_sound(n), kMenu});
  levels.push_back({kFinalLevelRoom, SND_MEGALOVANIA, kEndingRoom});
  return levels;
}

bool is_final(const DesignedLevel& level) { return level.room == kFinalLevelRoom; }

int song_frames(int sound) {
  for (const SoundDef& s : sound_table())
    if (s.number == sound) return s.length_frames;
  return 0;
}

fs::path recording_of(const std::string& room) {
  return fs::path(asset_dir()) / "replays" / (room + ".txt");
}

// Runs the headless program in `room` with the input file and returns its report.
json play(const test::ScratchDir& dir, const std::string& room, const fs::path& input,
          std::int64_t frames, int seed) {
  const fs::path report = dir / ("report-" + std::to_string(seed) + ".json");
  const std::string command = std::string("'") + RITMO_BINARY + "' --headless --room " + room +
                              " --input '" + input.string() + "' --frames " +
                              std::to_string(frames) + " --seed " + std::to_string(seed) +
                              " --save-dir '" + (dir / "saves").string() + "' --report '" +
                              report.string() + "' 2>'" + (dir / "err").string() + "'";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::read_file(dir / "err");
  return json::parse(test::read_file(report), nullptr, false);
}

// The frame of the first rating question, when one was asked.
std::optional<std::int64_t> question_frame(const json& log) {
  for (const json& e : log)
    if (e.value("event", "") == "question" && e.value("text", "") == kRatingQuestion)
      return e["frame"].get<std::int64_t>();
  return std::nullopt;
}

// The first frame from `frame` on at which the game went to `room`.
std::optional<std::int64_t> went_to_after(const json& log, const std::string& room, std::int64_t frame) {
  for (const json& e : log)
    if (e.value("event", "") == "room" && e.value("room", "") == room && e["frame"] >= frame)
      return e["frame"].get<std::int64_t>();
  return std::nullopt;
}

// The frame at which the form reached the level's end, when it did.
std::optional<std::int64_t> end_frame(const DesignedLevel& level, const json& log) {
  return is_final(level) ? went_to_after(log, kEndingRoom, 0) : question_frame(log);
}

TEST(LevelReplays, TheDesignedLevelsAndTheFinalLevelHaveADesignedLayout) {
  std::vector<std::string> rooms;
  for (const DesignedLevel& l : designed_levels()) rooms.push_back(l.room);
  EXPECT_EQ(designed_level_rooms(), rooms);
}

class LevelReplay : public ::testing::TestWithParam<DesignedLevel> {};

TEST_P(LevelReplay, TheRecordingFinishesTheLevelWithAnySeed) {
  const DesignedLevel& level = GetParam();
  const fs::path input = recording_of(level.room);
  ASSERT_TRUE(fs::exists(input)) << "no recording " << input;
  const int song = song_frames(level.song);
  ASSERT_GT(song, 0);
  for (int seed : {0, 4242}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::ScratchDir dir;
    const json report = play(dir, level.room, input, song + 20 * kFps, seed);
    ASSERT_TRUE(report.is_object());
    const auto reached = end_frame(level, report["log"]);
    ASSERT_TRUE(reached) << "the form never reached the level's end";
    // The level lasts about as long as its song, and ends before the song does.
    EXPECT_GE(*reached, 45 * kFps);
    EXPECT_LE(*reached, std::min(75 * kFps, song));
    EXPECT_TRUE(went_to_after(report["log"], level.after, *reached));
    EXPECT_EQ(report["room"], level.after);
    EXPECT_EQ(report["state"]["gamefinal"][1], is_final(level) ? 1 : 0);
  }
}

TEST_P(LevelReplay, WithoutInputTheLevelIsNotFinished) {
  const DesignedLevel& level = GetParam();
  test::ScratchDir dir;
  const fs::path nothing = dir.write("nothing.txt", "# the button is never pressed\n");
  const json report = play(dir, level.room, nothing, song_frames(level.song) + 20 * kFps, 0);
  ASSERT_TRUE(report.is_object());
  EXPECT_FALSE(end_frame(level, report["log"]));
  EXPECT_FALSE(went_to_after(report["log"], level.after, 0));
  EXPECT_EQ(report["room"], level.room);
}

INSTANTIATE_TEST_SUITE_P(DesignedLevels, LevelReplay, ::testing::ValuesIn(designed_levels()),
                         [](const auto& info) { return info.param.room; });

}  // namespace
}  // namespace ritmo
