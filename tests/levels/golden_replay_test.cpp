// Every designed level played from its committed recording ends in exactly the state it ended in
// when its golden record was taken: the last frame in the level room, instance by instance and
// value by value, the game state, the random generator and the platform log up to that frame, and
// the frame after it leaves the level. The records are tests/levels/golden/ROOM.json; a change of
// behaviour that changes them writes them again, in the commit that names the change:
//
//   RITMO_WRITE_GOLDEN=1 ./build/test_levels --gtest_filter='*GoldenReplay*'
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/scratch_dir.h"
#include "authoring/level_layouts.h"
#include "game.h"
#include "level_run.h"

namespace ritmo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::int64_t kLimit = 4000;  // frames; every recording leaves its level well before
constexpr std::size_t kShownDifferences = 12;

fs::path golden_file(const std::string& room) {
  return fs::path(RITMO_TEST_DIR) / "golden" / (room + ".json");
}

fs::path recording_of(const std::string& room) {
  return fs::path(asset_dir()) / "replays" / (room + ".txt");
}

bool writing_golden() {
  const char* v = std::getenv("RITMO_WRITE_GOLDEN");
  return v && *v && std::string(v) != "0";
}

// The state after `frames` frames of the recording, with the room it is in one frame later.
json record_after(const std::string& room, std::int64_t frames) {
  test::ScratchDir dir;
  test::LevelRun run(room, recording_of(room), dir / "saves");
  if (!run.error.empty()) return {{"error", run.error}};
  while (run.frame < frames && run.in_level()) run.step();
  json record = run.s.engine.snapshot();
  record["frames_in_level"] = run.frame;
  record["log"] = run.s.engine.log();
  run.step();
  record["room_after"] = run.s.engine.room_name();
  return record;
}

// The frames the recording plays in the level before it leaves it (kLimit when it never does).
std::int64_t frames_in_level(const std::string& room) {
  test::ScratchDir dir;
  test::LevelRun run(room, recording_of(room), dir / "saves");
  if (!run.error.empty()) return 0;
  std::int64_t last = 0;
  while (run.frame < kLimit && run.in_level()) {
    last = run.frame;
    run.step();
  }
  return run.in_level() ? kLimit : last;
}

// One key a line, arrays one element a line: a change shows as a few lines of a diff.
std::string golden_text(const json& record) {
  std::ostringstream out;
  out << "{";
  bool first = true;
  for (const auto& [key, value] : record.items()) {
    out << (first ? "\n" : ",\n") << json(key).dump() << ": ";
    first = false;
    if (value.is_array() && !value.empty()) {
      out << "[";
      for (std::size_t i = 0; i < value.size(); ++i) out << (i ? ",\n  " : "\n  ") << value[i].dump();
      out << "\n]";
    } else {
      out << value.dump();
    }
  }
  out << "\n}\n";
  return out.str();
}

// Where two values differ, each named by its path; instances are named by kind and id.
void differences(const json& golden, const json& now, const std::string& path,
                 std::vector<std::string>& out) {
  if (out.size() >= kShownDifferences) return;
  auto show = [](const json& v) { return v.is_null() ? std::string("(none)") : v.dump(); };
  if (golden.type() != now.type() && !(golden.is_number() && now.is_number())) {
    out.push_back(path + ": golden " + show(golden) + ", now " + show(now));
    return;
  }
  if (golden.is_object()) {
    for (const auto& [key, value] : golden.items())
      differences(value, now.contains(key) ? now[key] : json(), path + "." + key, out);
    for (const auto& [key, value] : now.items())
      if (!golden.contains(key)) differences(json(), value, path + "." + key, out);
    return;
  }
  if (golden.is_array()) {
    if (golden.size() != now.size())
      out.push_back(path + ": golden has " + std::to_string(golden.size()) + " entries, now " +
                    std::to_string(now.size()));
    for (std::size_t i = 0; i < std::min(golden.size(), now.size()); ++i) {
      std::string at = path + "[" + std::to_string(i) + "]";
      if (golden[i].is_object() && golden[i].contains("kind_name"))
        at += "(" + golden[i]["kind_name"].get<std::string>() + " id " + golden[i]["id"].dump() + ")";
      differences(golden[i], now[i], at, out);
    }
    return;
  }
  if (golden != now) out.push_back(path + ": golden " + show(golden) + ", now " + show(now));
}

class GoldenReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenReplay, TheRecordingEndsInTheGoldenState) {
  const std::string& room = GetParam();
  ASSERT_TRUE(fs::exists(recording_of(room))) << "no recording " << recording_of(room);
  const fs::path file = golden_file(room);
  if (writing_golden()) {
    const json record = record_after(room, frames_in_level(room));
    ASSERT_FALSE(record.contains("error")) << record["error"];
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << golden_text(record);
    GTEST_SKIP() << "wrote " << file;
  }
  ASSERT_TRUE(fs::exists(file)) << "no golden record " << file
                                << " (RITMO_WRITE_GOLDEN=1 writes it)";
  const json golden = json::parse(test::read_file(file), nullptr, false);
  ASSERT_TRUE(golden.is_object() && golden.contains("frames_in_level")) << file << " is damaged";
  const json now = record_after(room, golden["frames_in_level"].get<std::int64_t>());
  ASSERT_FALSE(now.contains("error")) << now["error"];
  std::vector<std::string> found;
  differences(golden, now, room, found);
  std::string shown;
  for (const std::string& d : found) shown += "\n  " + d;
  EXPECT_TRUE(found.empty()) << "the run differs from " << file << " (first "
                             << kShownDifferences << " differences):" << shown;
}

INSTANTIATE_TEST_SUITE_P(DesignedLevels, GoldenReplay,
                         ::testing::ValuesIn(designed_level_rooms()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace ritmo
