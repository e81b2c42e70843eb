// The `ritmo` program itself, run as a process: exit codes, help and a whole headless run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "../support/scratch_dir.h"

namespace ritmo {
namespace {

using ::testing::HasSubstr;

const std::filesystem::path kAssets = std::filesystem::path(RITMO_TEST_DIR) / "fixtures/program_assets";

// The code stays -1 for a process that did not exit by itself, which no test here takes for an
// expected exit.
struct Result {
  int code = -1;
  std::string out, err;
};

// GoogleTest builds a new fixture for each test, so each has its own folder for output, saves and
// written assets.
struct ProgramTest : ::testing::Test {
  // Runs ritmo with `args` (already quoted for the shell) on the given assets.
  Result ritmo(const std::string& args, const std::filesystem::path& assets = kAssets) {
    // The leading assignment sets RITMO_ASSETS for this one process only. Paths stand in single
    // quotes so that spaces in them survive the shell, while args goes in as it is and is split
    // into words there.
    const std::string command = "RITMO_ASSETS='" + assets.string() + "' '" + RITMO_BINARY + "' " +
                                args + " >'" + (dir / "out").string() + "' 2>'" +
                                (dir / "err").string() + "'";
    // std::system gives a wait status, not the exit code: on Linux an exit with 1 comes back as
    // 256, hence the macros below.
    const int status = std::system(command.c_str());
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The next call in the same test writes over both files, so their contents are copied into the
    // result now.
    r.out = test::read_file(dir / "out");
    r.err = test::read_file(dir / "err");
    return r;
  }
  test::ScratchDir dir;
};

TEST_F(ProgramTest, HelpAndUsage) {
  Result help = ritmo("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_THAT(help.out, HasSubstr("--headless"));
  EXPECT_THAT(help.out, HasSubstr("--report FILE"));

  // The complaint and the usage go to the error stream; standard output stays empty, as it is
  // where a report would be read from.
  Result bad = ritmo("--headless --frames 3 --turbo");
  EXPECT_NE(bad.code, 0);
  EXPECT_THAT(bad.err, HasSubstr("unknown flag --turbo"));
  EXPECT_THAT(bad.err, HasSubstr("usage: ritmo"));
  EXPECT_EQ(bad.out, "");
}

TEST_F(ProgramTest, AHeadlessRunReportsAsJson) {
  const auto input = dir.write("in.txt", "0 down\n1 up\n");
  Result r = ritmo("--headless --frames 4 --seed 3 --input '" + input.string() + "' --save-dir '" +
                   (dir / "saves").string() + "'");
  // Stop here on failure: parsing output that is not JSON would throw and hide the message in
  // r.err.
  ASSERT_EQ(r.code, 0) << r.err;
  const auto report = nlohmann::json::parse(r.out);
  EXPECT_EQ(report["frames"], 4);
  EXPECT_EQ(report["room"], "R_EMPTY");
  EXPECT_TRUE(report["state"].is_object());
  EXPECT_TRUE(report["instances"].is_array());
  EXPECT_TRUE(report["log"].is_array());
}

TEST_F(ProgramTest, TheShippedGameStartsInItsFirstRoom) {
  // The expected room is read from the shipped list itself, so a new order of rooms needs no
  // change in this test.
  const std::filesystem::path shipped = RITMO_ASSET_DIR;
  const auto rooms = nlohmann::json::parse(test::read_file(shipped / "rooms/rooms.json"));
  Result r = ritmo("--headless --frames 1 --save-dir '" + (dir / "saves").string() + "'", shipped);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out)["room"], rooms.at(0));
}

TEST_F(ProgramTest, BadDataExitsNonZeroAtStartUp) {
  // The first line is good and the second has a word where the frame number belongs, so the
  // message must count lines from 1 and quote the word.
  const auto input = dir.write("in.txt", "0 down\nten up\n");
  Result script = ritmo("--headless --input '" + input.string() + "'");
  EXPECT_NE(script.code, 0);
  EXPECT_THAT(script.err, HasSubstr("in.txt: line 2: frame \"ten\""));

  // Good settings and one good room leave the listed but absent R_MISSING as the only reason to
  // stop.
  dir.write("assets/settings.json", R"({"ad_unit_id": "x"})");
  dir.write("assets/rooms/rooms.json", R"(["R_EMPTY", "R_MISSING"])");
  // copy_file makes no folders, so this has to follow the write that puts rooms.json into the same
  // folder.
  std::filesystem::copy_file(kAssets / "rooms/R_EMPTY.json", dir / "assets/rooms/R_EMPTY.json");
  // Without --headless the program runs in window mode; the same bad room must stop it there as
  // well.
  for (const char* mode : {"--headless", "--frames 1"}) {
    SCOPED_TRACE(mode);
    Result rooms = ritmo(mode, dir / "assets");
    EXPECT_NE(rooms.code, 0);
    EXPECT_THAT(rooms.err, HasSubstr("R_MISSING.json: cannot read the room file"));
  }
}

}  // namespace
}  // namespace ritmo
