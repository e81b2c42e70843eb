// The levels held to their figures: the committed figures file is what each recording measures
// today; every level keeps the rules (fair play, presses on the beat, slack in the easy presses)
// but for those rules still owed by a level waiting for its rework; and each difficulty is harder
// than the one before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/scratch_dir.h"
#include "frontend/level_table.h"
#include "runs/level_figures.h"
#include "runs/level_session.h"

namespace ritmo {
namespace {

// The levels still to be reworked and the rules that they break until then. A level mended
// leaves the table (the test says so when a listed rule already holds).
const std::map<std::string, std::set<std::string>> kOwed = {
};

std::string read_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<FigureRow> committed_figures() { return parse_figures(read_text(figures_path())); }

const FigureRow* committed_row(const std::vector<FigureRow>& rows, const std::string& room) {
  for (const FigureRow& r : rows)
    if (r.room == room) return &r;
  return nullptr;
}

TEST(LevelFigures, TheFileHoldsEveryLevelWithARecordingInOrder) {
  std::vector<std::string> rooms;
  for (const FigureRow& r : committed_figures()) rooms.push_back(r.room);
  EXPECT_EQ(rooms, rooms_with_recordings()) << "run level_figures";
}

class LevelMeasure : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelMeasure, TheCommittedFiguresAreWhatTheRecordingMeasures) {
  const std::vector<FigureRow> rows = committed_figures();
  const FigureRow* row = committed_row(rows, GetParam());
  ASSERT_TRUE(row) << GetParam() << " is not in " << figures_path() << ": run level_figures";
  EXPECT_EQ(figures_line(figure_row(measure_level(GetParam()))), figures_line(*row))
      << "the level or its recording changed: run level_figures";
}

INSTANTIATE_TEST_SUITE_P(Recorded, LevelMeasure, ::testing::ValuesIn(rooms_with_recordings()),
                         [](const auto& info) { return info.param; });

TEST(LevelFigures, EveryLevelKeepsTheRulesButThoseOwed) {
  for (const FigureRow& row : committed_figures()) {
    std::set<std::string> broken;
    for (const Fault& f : level_faults(row)) {
      broken.insert(f.rule);
      const auto owed = kOwed.find(row.room);
      EXPECT_TRUE(owed != kOwed.end() && owed->second.count(f.rule))
          << row.room << " breaks " << f.rule << ": " << f.what;
    }
    if (const auto owed = kOwed.find(row.room); owed != kOwed.end())
      for (const std::string& rule : owed->second)
        EXPECT_TRUE(broken.count(rule)) << row.room << " now keeps " << rule << ": take it off the list";
  }
}

TEST(LevelFigures, EachDifficultyIsHarderThanTheOneBefore) {
  for (const Fault& f : order_faults(committed_figures()))
    ADD_FAILURE() << f.room << ": " << f.what;
}

// ---- the rules themselves, on made-up figures ----

FigureRow row(const std::string& room, double median, double per_second) {
  FigureRow r;
  r.room = room;
  r.median_window = median;
  r.presses_per_second = per_second;
  r.on_beat_percent = 100;
  r.least_window = 3;
  return r;
}

TEST(LevelFigureRules, HarderMeansLessSlackOrMorePressesAndNeitherTheOtherWay) {
  struct Case {
    const char* what;
    FigureRow normal;
    bool harder;
  };
  const FigureRow easy = row("R_FORCE_D", 6, 1.0);
  const Case cases[] = {
      {"less slack, as many presses", row("R_FORCE_A", 5, 1.0), true},
      {"as much slack, more presses", row("R_FORCE_A", 6, 1.2), true},
      {"less slack, more presses", row("R_FORCE_A", 4, 1.5), true},
      {"the same", row("R_FORCE_A", 6, 1.0), false},
      {"less slack, fewer presses", row("R_FORCE_A", 4, 0.8), false},
      {"more slack, more presses", row("R_FORCE_A", 7, 1.5), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(order_faults({easy, c.normal}).empty(), c.harder) << c.what;
}

// Each difficulty against every one below it that is measured, not only the next: a gap in the
// designed levels does not hide a hard level from an easier one further down.
TEST(LevelFigureRules, EveryDifficultyIsHarderThanEveryMeasuredOneBelowIt) {
  struct Case {
    const char* what;
    std::vector<FigureRow> rows;
    std::set<std::string> faults;  // "ROOM: not harder than ROOM"
  };
  const FigureRow easy = row("R_YEAH_D", 6, 1.0), normal = row("R_YEAH_A", 5, 1.2),
                  hard = row("R_YEAH_B", 4, 1.4);
  const Case cases[] = {
      {"each harder than the one below", {easy, normal, hard, row("R_YEAH_C", 3, 1.6)}, {}},
      {"the hardest over easy alone", {easy, row("R_YEAH_C", 6, 1.0)},
       {"R_YEAH_C: not harder than R_YEAH_D"}},
      {"the hardest over easy and hard, normal missing", {easy, hard, row("R_YEAH_C", 4, 1.3)},
       {"R_YEAH_C: not harder than R_YEAH_B"}},
      {"harder than hard, not than normal", {normal, row("R_YEAH_B", 5, 1.1), row("R_YEAH_C", 4, 1.15)},
       {"R_YEAH_B: not harder than R_YEAH_A", "R_YEAH_C: not harder than R_YEAH_A"}},
      {"hard over easy with normal missing", {easy, row("R_YEAH_B", 7, 1.5)},
       {"R_YEAH_B: not harder than R_YEAH_D"}},
      {"another level's rooms are no measure", {easy, row("R_FORCE_C", 9, 0.1)}, {}},
  };
  for (const Case& c : cases) {
    std::set<std::string> faults;
    for (const Fault& f : order_faults(c.rows)) faults.insert(f.room + ": " + f.what);
    EXPECT_EQ(faults, c.faults) << c.what;
  }
}

TEST(LevelFigureRules, LevelElevenIsTheHardestOfItsDifficultyAndOnlyMeasuredPairsCompare) {
  const FigureRow force = row("R_FORCE_A", 5, 1.0);
  const FigureRow yeah = row("R_YEAH_A", 4, 1.3);
  EXPECT_TRUE(order_faults({force, yeah, row("R_10000_A", 3, 1.4)}).empty());
  const auto faults = order_faults({force, yeah, row("R_10000_A", 4, 1.2)});
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].room, "R_10000_A");
  EXPECT_EQ(faults[0].what, "not harder than R_YEAH_A");
  // Only one difficulty of the level is measured: nothing to compare.
  EXPECT_TRUE(order_faults({row("R_FORCE_B", 9, 0.1), row("R_YEAH_A", 4, 1.3)}).empty());
}

TEST(LevelFigureRules, AnEasyPressNeedsThreeFramesOfSlackAndEveryLevelEightyPercentOnTheBeat) {
  struct Case {
    const char* room;
    int least_window, on_beat;
    std::set<std::string> broken;
  };
  const Case cases[] = {
      {"R_FORCE_D", 3, 80, {}},
      {"R_FORCE_D", 2, 80, {"window"}},
      {"R_FORCE_D", 3, 79, {"beat"}},
      {"R_FORCE_A", 1, 80, {}},  // a tight press is for the harder difficulties
  };
  for (const Case& c : cases) {
    FigureRow r = row(c.room, 5, 1);
    r.least_window = c.least_window;
    r.on_beat_percent = c.on_beat;
    std::set<std::string> broken;
    for (const Fault& f : level_faults(r)) broken.insert(f.rule);
    EXPECT_EQ(broken, c.broken) << c.room << " " << c.least_window << " " << c.on_beat;
  }
}

TEST(LevelFigureRules, EveryFairPlayCountBreaksItsRule) {
  FigureRow r = row("R_FORCE_A", 5, 1);
  r.out_of_view = 1, r.out_of_room = 2, r.late_hazards = 3, r.thin_steps = 4;
  std::set<std::string> broken;
  for (const Fault& f : level_faults(r)) broken.insert(f.rule);
  EXPECT_EQ(broken, (std::set<std::string>{"view", "room", "late", "thin"}));
}

TEST(LevelFigureRules, OnTheBeatMeansWithinAFrameOfABeatOrHalfBeat) {
  // 120 beats a minute at 30 frames a second: a beat every 15 frames, a half-beat every 7.5.
  struct Case {
    std::vector<std::size_t> presses;
    std::int64_t song_start;
    double share;
  };
  const Case cases[] = {
      {{0, 15, 30, 45}, 0, 1.0},         // on the beats
      {{8, 22, 37}, 0, 1.0},             // half a frame off the half-beats 7.5, 22.5, 37.5
      {{1, 16, 31, 44}, 0, 1.0},         // a frame off
      {{3, 12, 19, 26}, 0, 0.0},         // two frames or more off
      {{10, 25, 40, 55}, 10, 1.0},       // the song started at frame 10
      {{0, 15, 3, 12}, 0, 0.5},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(on_beat_share(c.presses, c.song_start, 120), c.share);
}

// ---- measuring a run ----

namespace fs = std::filesystem;

const fs::path kCourses = fs::path(RITMO_TEST_DIR).parent_path() / "forms" / "fixtures";

TEST(RecordedRuns, ARecordingReadsAsTheButtonAndThePointerOfEveryFrame) {
  test::ScratchDir dir;
  const RecordedRun moved = read_recording(
      dir.write("moved.txt", "# a run\n10 move 5 6\n12 down\n15 up\n20 move 7 8\n").string());
  const std::vector<char> held = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(moved.held, held);
  ASSERT_EQ(moved.pointer.size(), held.size());
  for (std::size_t t = 0; t < held.size(); ++t) {
    const Pointer want = t < 10 ? Pointer{0, 0} : t < 20 ? Pointer{5, 6} : Pointer{7, 8};
    EXPECT_EQ(moved.pointer[t], want) << "frame " << t;
  }
  const RecordedRun still = read_recording(dir.write("still.txt", "3 down\n6 up\n").string());
  EXPECT_EQ(still.held, (std::vector<char>{0, 0, 0, 1, 1, 1}));
  EXPECT_TRUE(still.pointer.empty()) << "a recording that never moves the pointer";
  EXPECT_THROW(read_recording((dir / "none.txt").string()), std::runtime_error);
}

// The star's course: its recording steers with the pointer, and its last press comes about three
// seconds before the two-lane form meets the level-end marker.
TEST(RecordedRuns, APointerRunIsMeasuredWithItsMovesUntilTheLevelEnds) {
  const std::string course = (kCourses / "unique_estrella.json").string();
  const std::string recording = (kCourses / "unique_estrella_input.txt").string();
  const RecordedRun run = read_recording(recording);
  const LevelFigures f = measure_run("unique_estrella", recording, level_sound(1), course);
  EXPECT_EQ(f.presses, 2);
  EXPECT_GT(f.frames, std::int64_t(run.held.size()) + 64) << "the marker comes long after the last press";
  ASSERT_EQ(f.windows.size(), 2u);
  for (int w : f.windows) EXPECT_GT(w, 1) << "a press of the star has slack";

  // The same presses without the moves steer the star nowhere it can pass.
  test::ScratchDir dir;
  std::string presses_only;
  for (const char* line : {"10 down\n", "20 up\n", "80 down\n", "90 up\n"}) presses_only += line;
  EXPECT_THROW(measure_run("unique_estrella", dir.write("presses.txt", presses_only).string(),
                           level_sound(1), course),
               std::runtime_error);
}

TEST(LevelFigureRules, ALineReadsBackAsWritten) {
  FigureRow r = row("R_HALLOWEEN_PARTY_D", 5.5, 0.88);
  r.seconds = 65.1, r.top_speed = 25, r.presses = 57, r.on_beat_percent = 26, r.least_window = 1;
  r.out_of_view = 151, r.thin_steps = 2;
  const auto back = parse_figures(figures_header() + figures_line(r));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(figures_line(back[0]), figures_line(r));
  EXPECT_EQ(back[0].out_of_view, 151);
  EXPECT_THROW(parse_figures("R_FORCE_D 54.2 15\n"), std::runtime_error);
}

}  // namespace
}  // namespace ritmo
