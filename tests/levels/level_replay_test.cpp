// Every easy level, played by the `ritmo` program from its committed recording: the form reaches
// the level-end marker while the song lasts and the game returns to the main menu, whatever the
// seed; played without input, no level is finished.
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
#include "game.h"

namespace ritmo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kEasy = 0;
constexpr const char* kMenu = "R_MENU_PRINCIPAL";
constexpr const char* kRatingQuestion = "¿LIKE? XD";
constexpr int kFps = kFramesPerSecond;

struct EasyLevel {
  int n;
  std::string room;
};

void PrintTo(const EasyLevel& level, std::ostream* os) { *os << level.room; }

std::vector<EasyLevel> easy_levels() {
  std::vector<EasyLevel> levels;
  for (int n = 1; n <= kLevelCount; ++n)
    if (pair_exists(n, kEasy)) levels.push_back({n, level_room(n, kEasy)});
  return levels;
}

int song_frames(int n) {
  for (const SoundDef& s : sound_table())
    if (s.number == level_sound(n)) return s.length_frames;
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

bool went_to_menu_after(const json& log, std::int64_t frame) {
  for (const json& e : log)
    if (e.value("event", "") == "room" && e.value("room", "") == kMenu && e["frame"] >= frame)
      return true;
  return false;
}

TEST(LevelReplays, EveryEasyLevelHasADesignedLayout) {
  std::vector<std::string> rooms;
  for (const EasyLevel& l : easy_levels()) rooms.push_back(l.room);
  ASSERT_EQ(rooms.size(), 10u);
  EXPECT_EQ(designed_level_rooms(), rooms);
}

class LevelReplay : public ::testing::TestWithParam<EasyLevel> {};

TEST_P(LevelReplay, TheRecordingFinishesTheLevelWithAnySeed) {
  const EasyLevel& level = GetParam();
  const fs::path input = recording_of(level.room);
  ASSERT_TRUE(fs::exists(input)) << "no recording " << input;
  const int song = song_frames(level.n);
  ASSERT_GT(song, 0);
  for (int seed : {0, 4242}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::ScratchDir dir;
    const json report = play(dir, level.room, input, song + 20 * kFps, seed);
    ASSERT_TRUE(report.is_object());
    const auto reached = question_frame(report["log"]);
    ASSERT_TRUE(reached) << "the form never reached the level-end marker";
    // The level lasts about as long as its song, and ends before the song does.
    EXPECT_GE(*reached, 45 * kFps);
    EXPECT_LE(*reached, std::min(75 * kFps, song));
    EXPECT_TRUE(went_to_menu_after(report["log"], *reached));
    EXPECT_EQ(report["room"], kMenu);
  }
}

TEST_P(LevelReplay, WithoutInputTheLevelIsNotFinished) {
  const EasyLevel& level = GetParam();
  test::ScratchDir dir;
  const fs::path nothing = dir.write("nothing.txt", "# the button is never pressed\n");
  const json report = play(dir, level.room, nothing, song_frames(level.n) + 20 * kFps, 0);
  ASSERT_TRUE(report.is_object());
  EXPECT_FALSE(question_frame(report["log"]));
  EXPECT_FALSE(went_to_menu_after(report["log"], 0));
  EXPECT_EQ(report["room"], level.room);
}

INSTANTIATE_TEST_SUITE_P(EasyLevels, LevelReplay, ::testing::ValuesIn(easy_levels()),
                         [](const auto& info) { return info.param.room; });

}  // namespace
}  // namespace ritmo
