// The slot files themselves: where they live, atomic replacement, and a folder that cannot be
// written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../support/hostile_files.h"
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

std::vector<std::string> files_in(const std::filesystem::path& dir) {
  std::vector<std::string> files;
  for (const auto& f : std::filesystem::directory_iterator(dir)) files.push_back(f.path().filename());
  std::sort(files.begin(), files.end());
  return files;
}

std::size_t lines_of(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A slot that is no file is no save: moved aside like any damage, and the game saves anew. A slot
// that is there but cannot be read may be the player's progress: it stays where it is, the game
// plays on without writing it, and says so once.
TEST(SlotFiles, ASlotThatIsNoFileIsMovedAsideOneThatCannotBeReadIsLeftAlone) {
  for (const test::HostileFile& hostile : test::hostile_files()) {
    SCOPED_TRACE(hostile.label);
    test::ScratchDir dir;
    hostile.make(dir / "guardar.save");
    SaveWorld w(dir.path());
    w.start("R_PLAY");  // loads "guardar" at game start
    w.frames(1);
    EXPECT_EQ(w.load_found_count(false), 1);
    w.state.score = 5;
    w.engine.save_slot("guardar");
    w.engine.save_slot("guardar");
    w.engine.load_slot("guardar");
    w.engine.save_slot("check");  // the other slot saves as ever
    w.frames(1);

    const std::string report = w.messages.str();
    EXPECT_EQ(lines_of(report), 1u) << report;
    EXPECT_THAT(report, HasSubstr((dir / "guardar.save").string()));
    EXPECT_THAT(report, HasSubstr(hostile.why));
    if (hostile.unreadable) {
      EXPECT_THAT(report, HasSubstr("cannot be read"));
      EXPECT_THAT(report, HasSubstr("plays on without saving it"));
      EXPECT_TRUE(std::filesystem::is_symlink(dir / "guardar.save")) << "left where it was";
      EXPECT_THAT(files_in(dir.path()), ::testing::ElementsAre("check.save", "guardar.save"));
    } else {
      EXPECT_THAT(report, HasSubstr("is damaged"));
      EXPECT_THAT(files_in(dir.path()),
                  ::testing::ElementsAre("check.save", "guardar.save", "guardar.save.bad-1"));
      EXPECT_EQ(w.store.read("guardar").has_value(), true) << "saved anew";
    }
  }
}

TEST(SlotFiles, ASlotThatCannotBeReadIsNotWrittenOverBeforeItIsRead) {
  test::ScratchDir dir;
  std::filesystem::create_symlink("/proc/self/mem", dir / "check.save");
  std::ostringstream messages;
  FileSlotStore store(dir.path(), &messages);
  store.write("check", "{}");
  store.write("check", "{}");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "check.save"));
  EXPECT_EQ(lines_of(messages.str()), 1u) << messages.str();
  EXPECT_THAT(messages.str(), HasSubstr("cannot be read"));
}

TEST(SlotFiles, ASlotFarTooLargeIsMovedAsideUnread) {
  test::ScratchDir dir;
  std::filesystem::resize_file(dir.write("guardar.save", ""), (256u << 20) + 1);  // sparse
  std::ostringstream messages;
  FileSlotStore store(dir.path(), &messages);
  EXPECT_EQ(store.read("guardar"), std::nullopt);
  EXPECT_THAT(messages.str(), HasSubstr("larger than 256 MB"));
  EXPECT_TRUE(std::filesystem::exists(dir / "guardar.save.bad-1"));
}

// Two games on one save folder: each writes a temporary file of its own, neither touches the
// other's while it is being written, and the last complete write wins whole.
TEST(SlotFiles, TwoWritersOnOneFolderNeverShareATemporaryFile) {
  test::ScratchDir dir;
  std::ostringstream messages;
  FileSlotStore first(dir.path(), &messages), second(dir.path(), &messages);
  auto a = first.write_temp("guardar", "{\"writer\": 1}");
  auto b = second.write_temp("guardar", "{\"writer\": 2}");  // clears leftovers, not `a`
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->path(), b->path());
  EXPECT_TRUE(std::filesystem::exists(a->path()));
  EXPECT_TRUE(second.commit(std::move(*b), "guardar"));
  auto c = second.write_temp("check", "{}");  // another slot: leaves the first one's file
  EXPECT_TRUE(first.commit(std::move(*a), "guardar"));
  EXPECT_EQ(first.read("guardar"), "{\"writer\": 1}");
  EXPECT_EQ(second.read("guardar"), "{\"writer\": 1}");
  EXPECT_EQ(messages.str(), "");

  // One that dies mid-write leaves its file; the next write of the slot clears it.
  const std::filesystem::path left = c->path();
  c.reset();
  EXPECT_TRUE(std::filesystem::exists(left));
  first.write("check", "{}");
  EXPECT_THAT(files_in(dir.path()), ::testing::ElementsAre("check.save", "guardar.save"));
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
