// Every file a run reads (the input script, a room file, the settings, the room list and the rooms
// it lists), replaced by a file that is no file, cannot be read or is far too large: the run stops
// at once, before it starts, with one message that names the file and says why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "../support/hostile_files.h"
#include "../support/scratch_dir.h"
#include "platform/headless/runner.h"
#include "platform/text_file.h"
#include "test_game.h"

namespace ritmo {
namespace {

namespace fs = std::filesystem;

// Where a hostile file goes, and what the message calls that file.
struct Place {
  const char* label;
  const char* reading;   // "cannot read the ..."
  const char* file;      // within the scratch folder, which holds a copy of the test assets
  const char* flag;      // the flag that names the file, if any
  std::size_t limit;
};

const Place kPlaces[] = {
    {"input script", "input file", "input.txt", "--input", kMaxInputFileBytes},
    {"room file", "room file", "R_EDITED.json", "--room-file", kMaxRoomFileBytes},
    {"settings", "settings", "assets/settings.json", nullptr, kMaxSmallFileBytes},
    {"room list", "room list", "assets/rooms/rooms.json", nullptr, kMaxSmallFileBytes},
    {"listed room", "room file", "assets/rooms/R_OTHER.json", nullptr, kMaxRoomFileBytes},
};

struct HostileRun : ::testing::Test {
  // A run with the file at `place` made by `make`; the scratch assets are good but for it.
  std::pair<int, std::string> run_with(const Place& place,
                                       const std::function<void(const fs::path&)>& make) {
    fs::copy(test::kRunnerFixtures / "assets", dir / "assets", fs::copy_options::recursive);
    const fs::path file = dir / place.file;
    fs::remove(file);
    make(file);
    std::vector<std::string> args = {"--headless", "--save-dir", (dir / "saves").string()};
    if (place.flag) args.insert(args.end(), {place.flag, file.string()});
    std::string error;
    auto options = parse_options(args, error);
    EXPECT_TRUE(options) << error;
    GameSetup setup = test::test_setup();
    setup.asset_dir = dir / "assets";
    std::ostringstream out, err;
    const int code = run_headless(*options, setup, out, err);
    EXPECT_EQ(out.str(), "") << "no report of a run that did not start";
    return {code, err.str()};
  }

  void expect_one_message(const std::pair<int, std::string>& result, const Place& place,
                          const std::string& why) {
    EXPECT_EQ(result.first, 1);
    EXPECT_EQ(result.second, "ritmo: " + (dir / place.file).string() + ": cannot read the " +
                                 place.reading + ": " + why + "\n");
  }

  test::ScratchDir dir;
};

TEST_F(HostileRun, AFileThatIsNoFileOrCannotBeReadStopsTheRunWithItsName) {
  for (const Place& place : kPlaces) {
    for (const test::HostileFile& hostile : test::hostile_files()) {
      SCOPED_TRACE(std::string(place.label) + " is a " + hostile.label);
      expect_one_message(run_with(place, hostile.make), place, hostile.why);
      fs::remove_all(dir / "assets");
      fs::remove_all(dir / place.file);
    }
  }
}

TEST_F(HostileRun, AFileOverItsLimitIsRefusedUnread) {
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.label);
    // Sparse: as large as the limit says, without the disk or the memory to match.
    auto result = run_with(place, [&](const fs::path& file) {
      test::ScratchDir::write_at(file, "");
      fs::resize_file(file, place.limit + 1);
    });
    expect_one_message(result, place,
                       "it is larger than " + std::to_string(place.limit >> 20) + " MB");
    fs::remove_all(dir / "assets");
    fs::remove_all(dir / place.file);
  }
}

TEST(ReadFile, ReadsUpToTheLimitWhateverTheSizeTheFileClaims) {
  test::ScratchDir dir;
  const struct {
    const char* label;
    std::string text;
    std::size_t limit;
    FileRead::Result result;
  } cases[] = {
      {"empty", "", 8, FileRead::Result::Read},
      {"at the limit", "12345678", 8, FileRead::Result::Read},
      {"one byte over", "123456789", 8, FileRead::Result::TooLarge},
      {"far over", std::string(100000, 'x'), 8, FileRead::Result::TooLarge},
      {"longer than a first read", std::string(100000, 'y'), 100000, FileRead::Result::Read},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const FileRead r = read_file(dir.write("file", c.text), c.limit);
    EXPECT_EQ(r.result, c.result) << r.error;
    if (c.result == FileRead::Result::Read) EXPECT_EQ(r.text, c.text);
  }
  // A file that claims a size of 0 and holds more is read to its end.
  const FileRead status = read_file("/proc/self/status", 1u << 20);
  ASSERT_EQ(status.result, FileRead::Result::Read) << status.error;
  EXPECT_THAT(status.text, ::testing::HasSubstr("\nVmRSS:"));
  // ... and still no further than the limit.
  EXPECT_EQ(read_file("/proc/self/status", 16).result, FileRead::Result::TooLarge);
  EXPECT_EQ(read_file(dir / "none", 16).result, FileRead::Result::Missing);
  EXPECT_EQ(read_file(dir / "none/deeper", 16).result, FileRead::Result::Missing);
}

TEST(ReadFile, TellsWhatIsNoFileFromWhatCannotBeRead) {
  test::ScratchDir dir;
  int n = 0;
  for (const test::HostileFile& hostile : test::hostile_files()) {
    SCOPED_TRACE(hostile.label);
    const fs::path file = dir / ("file" + std::to_string(++n));
    hostile.make(file);
    const FileRead r = read_file(file, 1u << 20);
    EXPECT_EQ(r.result,
              hostile.unreadable ? FileRead::Result::Unreadable : FileRead::Result::NotAFile);
    EXPECT_EQ(r.error, hostile.why);
  }
}

}  // namespace
}  // namespace ritmo
