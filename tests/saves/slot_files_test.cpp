// The slot files themselves: where they live, atomic replacement, and a folder that cannot be
// written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "../support/scratch_dir.h"
#include "save_game.h"

namespace ritmo {
namespace {

using ::testing::HasSubstr;
using test::SaveWorld;

TEST(SlotFiles, ACrashBeforeTheRenameLeavesTheOldSlotWhole) {
  test::ScratchDir dir;
  {
    SaveWorld w(dir.path());
    w.start("R_PLAY");
    w.state.score = 42;
    w.engine.save_slot("guardar");
    // The next write gets as far as its temporary file, flushed, and the game dies there.
    w.state.score = 99;
    auto temp = w.store.write_temp("guardar", w.engine.snapshot().dump());
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp->path().parent_path(), dir.path());  // same folder, so the rename is atomic
  }
  SaveWorld after(dir.path());
  after.start("R_PLAY");
  after.frames(1);
  EXPECT_EQ(after.state.score, 42);
  EXPECT_EQ(after.messages.str(), "");  // the stray temporary file is no damage

  after.state.score = 7;
  after.engine.save_slot("guardar");
  std::vector<std::string> files;
  for (const auto& f : std::filesystem::directory_iterator(dir.path())) files.push_back(f.path().filename());
  EXPECT_THAT(files, ::testing::ElementsAre("guardar.save"));
  SaveWorld last(dir.path());
  last.start("R_PLAY");
  last.frames(1);
  EXPECT_EQ(last.state.score, 7);
}

TEST(SlotFiles, AFolderThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
  test::ScratchDir dir;
  dir.write("file", "not a folder");
  SaveWorld w(dir / "file/saves");
  w.start("R_PLAY");
  w.frames(1);
  w.state.score = 3;
  w.engine.save_slot("guardar");
  w.engine.save_slot("check");
  w.engine.load_slot("guardar");
  w.frames(2);
  EXPECT_EQ(w.state.score, 3);
  EXPECT_EQ(w.load_found_count(false), 2);
  const std::string report = w.messages.str();
  EXPECT_THAT(report, HasSubstr("cannot write save slots in " + (dir / "file/saves").string()));
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
}

TEST(SlotFiles, WritesCreateTheFolderAndCarryTheHeader) {
  test::ScratchDir dir;
  FileSlotStore store(dir / "a/b");
  store.write("check", "{\"x\": 1}");
  const std::string file = test::read_file(dir / "a/b/check.save");
  EXPECT_EQ(file, "RITMO-SAVE 1 " + std::string(encode_save("{\"x\": 1}")).substr(13));
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);  // the standard check value
  EXPECT_EQ(file.substr(0, 22), "RITMO-SAVE 1 " + [] {
              char hex[9];
              std::snprintf(hex, sizeof hex, "%08x", crc32("{\"x\": 1}"));
              return std::string(hex);
            }() + "\n");
  EXPECT_EQ(store.read("check"), "{\"x\": 1}");
  EXPECT_EQ(store.read("guardar"), std::nullopt);
}

TEST(SlotFiles, TheDefaultFolderFollowsXdgDataHome) {
  const char* old_xdg = std::getenv("XDG_DATA_HOME");
  const char* old_home = std::getenv("HOME");
  const std::string saved_xdg = old_xdg ? old_xdg : "", saved_home = old_home ? old_home : "";
  ::setenv("HOME", "/home/player", 1);
  ::setenv("XDG_DATA_HOME", "/data/here", 1);
  EXPECT_EQ(default_save_dir(), "/data/here/ritmo");
  ::setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
  EXPECT_EQ(default_save_dir(), "/home/player/.local/share/ritmo");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(default_save_dir(), "/home/player/.local/share/ritmo");
  if (old_xdg) ::setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1);
  if (old_home) ::setenv("HOME", saved_home.c_str(), 1);
}

}  // namespace
}  // namespace ritmo
