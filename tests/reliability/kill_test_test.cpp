// The kill test's short run: writers killed at random moments lose and damage no slot. And its
// check, on slots written here by hand: it sees every way a slot can be lost or damaged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/scratch_dir.h"
#include "platform/slot_files.h"
#include "reliability/kill_test.h"

namespace ritmo {
namespace {

TEST(KillTest, WritersKilledAtRandomLoseAndDamageNoSlot) {
  test::ScratchDir dir;
  KillTestOptions o;
  o.dir = dir.path();
  o.kills = 60;
  o.max_delay_us = 30000;
  o.body = game_save_body();
  ASSERT_GT(o.body.size(), 1000u);
  const KillTestResult r = run_kill_test(o);
  EXPECT_EQ(r.kills, 60);
  EXPECT_EQ(r.lost, 0);
  EXPECT_EQ(r.corrupt, 0);
  for (const std::string& p : r.problems) ADD_FAILURE() << p;
  EXPECT_GT(r.saves, 0);
  // A killed writer leaves at most its one unfinished file, which the next writer of that slot
  // clears.
  EXPECT_LE(r.most_temp_files, o.slots);
}

TEST(KillTest, TheCheckSeesSlotsLostOrDamaged) {
  const struct {
    const char* what;
    const char* file;  // kill0.save as found after the kill; null: none
    std::uint64_t told;
    int lost, corrupt;
    std::uint64_t on_disk;
  } cases[] = {
      {"the last save told", "kill0 4\nbody", 4, 0, 0, 4},
      {"one more than told", "kill0 5\nbody", 4, 0, 0, 5},
      {"never written", nullptr, 0, 0, 0, 0},
      {"an older save", "kill0 3\nbody", 4, 1, 0, 3},
      {"missing", nullptr, 4, 1, 0, 0},
      {"two saves ahead", "kill0 6\nbody", 4, 0, 1, 0},
      {"another slot's save", "kill1 4\nbody", 4, 0, 1, 0},
      {"a cut body", "kill0 4\nbod", 4, 0, 1, 0},
      {"no stamp", "body", 4, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScratchDir dir;
    if (c.file) dir.write("kill0.save", encode_save(c.file));
    KillTestOptions o;
    o.dir = dir.path();
    o.body = "body";
    std::vector<std::uint64_t> on_disk{99};
    KillTestResult r;
    check_slots(o, {c.told}, 1, on_disk, r);
    EXPECT_EQ(r.lost, c.lost);
    EXPECT_EQ(r.corrupt, c.corrupt);
    EXPECT_EQ(r.problems.size(), static_cast<std::size_t>(c.lost + c.corrupt));
    EXPECT_EQ(on_disk[0], c.on_disk);
  }
  // A file that fails its checksum is what the game finds damaged.
  test::ScratchDir dir;
  std::string file = encode_save("kill0 4\nbody");
  file.back() = 'x';
  dir.write("kill0.save", file);
  KillTestOptions o;
  o.dir = dir.path();
  o.body = "body";
  std::vector<std::uint64_t> on_disk{4};
  KillTestResult r;
  check_slots(o, {4}, 1, on_disk, r);
  EXPECT_EQ(r.corrupt, 1);
  EXPECT_EQ(r.lost, 0);
}

}  // namespace
}  // namespace ritmo
