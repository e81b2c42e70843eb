// The headless run through run_headless: start-up choices, scripted input, the report.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "../support/scratch_dir.h"
#include "platform/headless/runner.h"
#include "test_game.h"

namespace ritmo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using nlohmann::json;

// The report stays null unless the run succeeded and printed it to out.
struct RunResult {
  int code = -1;
  json report;
  std::string out, err;
};

// Runs the real option parser and run_headless inside the test process, with string streams in
// place of the program's output.
struct RunnerTest : ::testing::Test {
  RunResult run(std::vector<std::string> args, const GameSetup& setup = test::test_setup()) {
    args.insert(args.begin(), "--headless");
    args.insert(args.end(), {"--save-dir", saves.path().string()});
    std::string error;
    auto options = parse_options(args, error);
    // An ASSERT cannot be used in a function that returns a value, so a refused command line is
    // recorded here and the default result, with code -1, is returned below.
    EXPECT_TRUE(options) << error;
    RunResult r;
    if (!options) return r;
    std::ostringstream out, err;
    r.code = run_headless(*options, setup, out, err);
    r.out = out.str();
    r.err = err.str();
    // With --report the text goes to a file and out is empty, which json::parse would throw on.
    if (r.code == 0 && options->report.empty()) r.report = json::parse(r.out);
    return r;
  }

  // Gives the first instance of the kind, or null. The pointer leads into the given report, so
  // that report must outlive it.
  static const json* instance_of(const json& report, const std::string& kind) {
    for (const json& i : report["instances"])
      if (i["kind"] == kind) return &i;
    return nullptr;
  }

  // Copies the matching entries in log order, so an index into the result is the order in which
  // the events happened.
  static std::vector<json> log_events(const json& report, const std::string& event) {
    std::vector<json> found;
    for (const json& e : report["log"])
      if (e["event"] == event) found.push_back(e);
    return found;
  }

  // All runs of one test share this folder; the next test gets a new one.
  test::ScratchDir saves;
  const std::string play = (test::kRunnerFixtures / "play.txt").string();
};

TEST_F(RunnerTest, ReportsEveryFieldAfterAScriptedRun) {
  // Eight frames are numbered 0 to 7, which is what the counts below rest on.
  RunResult r = run({"--frames", "8", "--input", play});
  ASSERT_EQ(r.code, 0) << r.err;
  const json& rep = r.report;
  EXPECT_EQ(rep["frames"], 8);
  EXPECT_EQ(rep["room"], "R_START");
  // Without --room the game starts in the first room as it would, defaults untouched.
  EXPECT_EQ(rep["state"]["startup_defaults"], 0);
  // The count comes from the player's button_held handler, which adds one for each frame it is
  // called.
  EXPECT_EQ(rep["state"]["held_frames"], 2);  // held on frames 2 and 3
  EXPECT_EQ(rep["state"]["key"], 27);
  // Compared as a whole object, so an extra or missing view field fails as well.
  EXPECT_EQ(rep["view"], json({{"x", 10.0}, {"y", 0.0}, {"angle", 5.0}}));

  ASSERT_EQ(rep["instances"].size(), 4u);
  const json* player = instance_of(rep, "O_PLAYER");
  // Checked before the pointer is used below.
  ASSERT_TRUE(player);
  for (const char* field : {"id", "kind", "number", "x", "y", "hspeed", "vspeed", "gravity",
                            "gravity_direction", "sprite", "image_index", "image_xscale",
                            "image_yscale", "image_angle", "image_blend", "image_alpha"})
    EXPECT_TRUE(player->contains(field)) << field;
  // The number is the one the kind was defined with, kPlayer in test_game.cpp.
  EXPECT_EQ((*player)["number"], 1);
  EXPECT_EQ((*player)["sprite"], "S_DOT");
  EXPECT_EQ((*player)["image_xscale"], 2);
  // Jumped to (400, 300) on frame 2, then 3 px a frame for frames 2..7.
  EXPECT_EQ((*player)["x"], 400 + 3 * 6);
  EXPECT_EQ((*player)["y"], 300);
  EXPECT_EQ((*player)["hspeed"], 3);
  // The asker is defined without a sprite, and the report shows that as null instead of leaving
  // the field out.
  EXPECT_EQ((*instance_of(rep, "O_ASKER"))["sprite"], nullptr);

  // The questions of frames 1, 5 and 6: no answer yet, the answer of frame 3, then the default.
  EXPECT_EQ(rep["state"]["answers"], json({0, 1, 0}));
  auto questions = log_events(rep, "question");
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_EQ(questions[1]["frame"], 5);
  EXPECT_EQ(questions[1]["text"], "again?");
  EXPECT_EQ(questions[1]["answer"], true);
}

TEST_F(RunnerTest, TheSoundClockPlaysEachSoundForItsLength) {
  // S_SHORT (5 frames) starts in the input phase of frame 2.
  RunResult r = run({"--frames", "10", "--input", play});
  ASSERT_EQ(r.code, 0) << r.err;
  // Entry i belongs to frame i, as O_MUSIC adds one in each end step. The sound starts on frame 2
  // and lasts 5 frames, so entries 2 to 6 are 1 and frame 7 is the first silent one again.
  EXPECT_EQ(r.report["state"]["short_playing"], json({0, 0, 1, 1, 1, 1, 1, 0, 0, 0}));
  auto plays = log_events(r.report, "sound_play");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0]["frame"], 2);
  EXPECT_EQ(plays[0]["sound"], "S_SHORT");
  EXPECT_EQ(plays[0]["loop"], false);
}

TEST_F(RunnerTest, RunsSixHundredFramesUnlessToldOrTheGameEnds) {
  EXPECT_EQ(run({}).report["frames"], 600);
  RunResult r = run({"--room", "R_OTHER", "--frames", "50"});
  ASSERT_EQ(r.code, 0) << r.err;
  // Frames count from 0, so a game that ends on frame 9 has run ten of the 50 it was allowed.
  EXPECT_EQ(r.report["frames"], 10);  // ended on frame 9
  EXPECT_EQ(log_events(r.report, "game_end").size(), 1u);
}

TEST_F(RunnerTest, StartsInANamedRoomOrARoomFileAfterTheStartupDefaults) {
  RunResult named = run({"--room", "R_OTHER", "--frames", "1"});
  ASSERT_EQ(named.code, 0) << named.err;
  EXPECT_EQ(named.report["room"], "R_OTHER");
  // The setup's defaults callback writes this 1. A plain start leaves it at 0, so the value tells
  // whether the callback ran.
  EXPECT_EQ(named.report["state"]["startup_defaults"], 1);

  // The room's name in the report comes from the file's contents, and the defaults are applied as
  // they are for --room.
  RunResult extra = run({"--room-file", (test::kRunnerFixtures / "R_EXTRA.json").string(), "--frames", "1"});
  ASSERT_EQ(extra.code, 0) << extra.err;
  EXPECT_EQ(extra.report["room"], "R_EXTRA");
  EXPECT_EQ(extra.report["state"]["startup_defaults"], 1);
  ASSERT_EQ(extra.report["instances"].size(), 1u);
  EXPECT_EQ(extra.report["instances"][0]["x"], 300);

  // A file of a room the game has runs in that room's place: its ender is gone.
  RunResult edited = run({"--room-file", (test::kRunnerFixtures / "R_OTHER_EDITED.json").string(),
                    "--frames", "20"});
  ASSERT_EQ(edited.code, 0) << edited.err;
  EXPECT_EQ(edited.report["room"], "R_OTHER");
  // The ender would have stopped the run at 10 frames; reaching all 20 shows that the edited room
  // was the one played.
  EXPECT_EQ(edited.report["frames"], 20);
  ASSERT_EQ(edited.report["instances"].size(), 1u);
  EXPECT_EQ(edited.report["instances"][0]["x"], 7);
}

TEST_F(RunnerTest, TheSeedMakesRunsRepeatable) {
  // With 0 frames the report shows the instances as they were created, so x is still the number
  // that O_RANDOM drew in its create handler.
  auto random_x = [&](std::vector<std::string> args) {
    args.insert(args.end(), {"--frames", "0"});
    RunResult r = run(args);
    EXPECT_EQ(r.code, 0) << r.err;
    const json* i = instance_of(r.report, "O_RANDOM");
    // The draw is between 0 and 1000, so -1 can only mean that the instance is missing. If it were
    // missing in every run, the last comparison of this test would fail.
    return i ? (*i)["x"].get<double>() : -1.0;
  };
  const double unseeded = random_x({});
  EXPECT_EQ(unseeded, random_x({"--seed", "0"}));  // the headless default is seed 0
  EXPECT_EQ(random_x({"--seed", "7"}), random_x({"--seed", "7"}));
  // Guards against a seed that is read but not used, which the two equality checks would let
  // through.
  EXPECT_NE(random_x({"--seed", "7"}), unseeded);
}

TEST_F(RunnerTest, WritesTheReportToAFile) {
  const auto file = saves / "report.json";
  RunResult r = run({"--frames", "3", "--report", file.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  // The report goes to one place only: with a file named, nothing is printed.
  EXPECT_EQ(r.out, "");
  json rep = json::parse(test::read_file(file));
  EXPECT_EQ(rep["frames"], 3);
  EXPECT_TRUE(rep["log"].is_array());

  // The folders do not exist and are not made for the report, so the run ends with code 1 and a
  // message.
  RunResult bad = run({"--frames", "3", "--report", (saves / "no/such/folder/r.json").string()});
  EXPECT_EQ(bad.code, 1);
  EXPECT_THAT(bad.err, HasSubstr("cannot write the report"));
}

TEST_F(RunnerTest, BadStartupDataStopsTheRunWithTheMessage) {
  test::ScratchDir dir;
  const auto bad_input = dir.write("bad.txt", "1 down\n2 jump\n");
  RunResult input = run({"--input", bad_input.string()});
  EXPECT_EQ(input.code, 1);
  EXPECT_THAT(input.err, HasSubstr(bad_input.string() + ": line 2: unknown event \"jump\""));

  RunResult room = run({"--room", "R_NOWHERE"});
  EXPECT_EQ(room.code, 1);
  EXPECT_THAT(room.err, HasSubstr("unknown room R_NOWHERE"));

  // Valid JSON without the room property: the error comes from the room's contents, not from the
  // JSON parser.
  const auto bad_room = dir.write("R_BAD.json", R"({"properties": []})");
  RunResult file = run({"--room-file", bad_room.string()});
  EXPECT_EQ(file.code, 1);
  EXPECT_THAT(file.err, HasSubstr(bad_room.string() + ": missing map property room"));

  // Assets with a broken room list, and with bad settings.
  dir.write("assets/settings.json", R"({"ad_unit_id": "x"})");
  dir.write("assets/rooms/rooms.json", R"(["R_A", "R_A"])");
  // Only the asset folder differs from the normal setup. The settings written above are good, so
  // the run gets as far as the room list with its duplicate.
  GameSetup broken = test::test_setup();
  broken.asset_dir = dir / "assets";
  RunResult rooms = run({}, broken);
  EXPECT_EQ(rooms.code, 1);
  EXPECT_THAT(rooms.err, HasSubstr("rooms.json: room R_A is listed twice"));

  // rooms.json is still broken at this point, yet the message must be about the settings: they are
  // checked before the rooms.
  dir.write("assets/settings.json", R"({"ad_unit_id": "x", "rate_url": "file:///etc/passwd"})");
  RunResult settings = run({}, broken);
  EXPECT_EQ(settings.code, 1);
  EXPECT_THAT(settings.err, HasSubstr("settings.json: rate_url must be an http or https address"));
}

}  // namespace
}  // namespace ritmo
