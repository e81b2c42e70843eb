// Damaged, foreign and hostile save files: each is moved aside, reported once, and read as never
// written, and the game goes on from its defaults.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "../support/scratch_dir.h"
#include "save_game.h"

namespace ritmo {
namespace {

using ::testing::HasSubstr;
using nlohmann::json;
using test::SaveWorld;

// A good "guardar" with a score of 42, as the game writes it.
std::string write_good_save(const std::filesystem::path& dir) {
  // No frame is run after this start, so the load that the starter asks for plays no part and the
  // file holds exactly the score set below.
  SaveWorld w(dir);
  w.start("R_PLAY");
  w.state.score = 42;
  // Asked for between frames, the save has to be on disk when this returns, because the file is
  // read on the next line.
  w.engine.save_slot("guardar");
  return test::read_file(dir / "guardar.save");
}

// The body changed, with a header that fits it: damage only the game's own check can see.
std::function<std::string(const std::string&)> edit_body(std::function<void(json&)> edit) {
  // `edit` is captured by value, since the returned function runs long after edit_body has ended.
  // The decoded body is dereferenced without a test, so this fits only a file that decodes, such
  // as the one from write_good_save. Encoding again gives the changed body a matching checksum, so
  // the case gets past the header and reaches the checks on the values.
  return [edit](const std::string& file) {
    std::string why;
    json body = json::parse(*decode_save(file, why));
    edit(body);
    return encode_save(body.dump());
  };
}

std::string count_of(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  // The search goes on one character after each hit, so overlapping matches count too: "aa" is
  // found twice in "aaa". Called with "\n" it counts the lines of a report.
  for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
  return std::to_string(n);
}

// `damage` gets the bytes of a good save and returns what is put in its place; a case may ignore
// its input and return something unrelated.
struct Damage {
  const char* label;
  std::function<std::string(const std::string&)> damage;
  const char* why;  // as reported
};

TEST(DamagedSaves, EachIsMovedAsideAndTheGameGoesOnFromItsDefaults) {
  // The cases follow the order in which a file can fail: first the header and checksum, then the
  // JSON text, then single values. Each `why` is matched as a part of the report, so it must name
  // the step that is meant to refuse the file and not just any failure.
  const Damage cases[] = {
      {"truncated", [](const std::string& f) { return f.substr(0, f.size() / 2); }, "checksum does not match"},
      {"empty", [](const std::string&) { return std::string(); }, "no save header"},
      {"flipped byte",
       [](std::string f) {
         // The changed byte lies near the end, in the body, and the length stays the same, so the
         // header still reads well and only the checksum can tell.
         f[f.size() - 20] ^= 0x04;
         return f;
       }, "checksum does not match"},
      {"wrong version",
       [](std::string f) { return f.replace(0, std::string("RITMO-SAVE 1").size(), "RITMO-SAVE 2"); }, "format version 2"},
      {"foreign file", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); }, "not a save file of this game"},
      {"no checksum", [](const std::string& f) { return "RITMO-SAVE 1\n" + f.substr(f.find('\n') + 1); }, "no valid checksum"},
      {"not JSON", [](const std::string&) { return encode_save("{\"room\": "); }, "not valid JSON"},
      {"number too big for JSON",
       [](const std::string& f) {
         // Done on the text because a json value cannot carry this number: 1e999 is beyond a
         // double, and infinity would be dumped as null. The 4 skips the characters of "x": with
         // its quotes, and what stands from there to the next comma is replaced, so "x":100.0,
         // becomes "x":1e999, in the body.
         std::string why, body = *decode_save(f, why);
         const auto at = body.find("\"x\":") + 4;
         return encode_save(body.replace(at, body.find(',', at) - at, "1e999"));
       },
       "not valid JSON"},
      {"huge state value", edit_body([](json& b) { b["state"]["score"] = 1e300; }), "state: score is not an integer"},
      {"state value past the integer range", edit_body([](json& b) { b["state"]["score"] = 4294967296LL; }), "state: score is not an integer"},
      {"huge alarm", edit_body([](json& b) { b["instances"][1]["alarm"][0] = 1e12; }), "instance 1: alarm is not an integer"},
      {"unknown kind", edit_body([](json& b) { b["instances"][1]["kind"] = 999; }), "instance 1: unknown kind"},
      {"unknown room", edit_body([](json& b) { b["room"] = "R_NOPE"; }), "unknown room"},
      {"missing instances", edit_body([](json& b) { b.erase("instances"); }), "missing instances"},
      // States the engine could not go on from: ids that overflow, motion that turns infinite.
      {"next id with no room to grow", edit_body([](json& b) { b["next_id"] = INT64_MAX; }), "next_id leaves no room"},
      {"speed of 1e308", edit_body([](json& b) { b["instances"][1]["hspeed"] = 1e308; }), "instance 1: hspeed is out of range"},
      {"position past any room", edit_body([](json& b) { b["instances"][2]["y"] = -1e300; }), "instance 2: y is out of range"},
      {"pull of 1e9", edit_body([](json& b) { b["instances"][1]["gravity"] = 1e9; }), "instance 1: gravity is out of range"},
      {"scale of 1e200", edit_body([](json& b) { b["instances"][1]["image_yscale"] = 1e200; }), "instance 1: image_yscale is out of range"},
      {"image speed of 1e300", edit_body([](json& b) { b["instances"][1]["image_speed"] = 1e300; }), "instance 1: image_speed is out of range"},
      {"view far away", edit_body([](json& b) { b["view"]["x"] = 1e200; }), "view: x is out of range"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.label);
    // A folder for each case, so the number in the .bad-1 name starts afresh.
    test::ScratchDir dir;
    const std::string damaged = c.damage(write_good_save(dir.path()));
    dir.write("guardar.save", damaged);

    // Nothing here asks for the load: the starter in R_PLAY does so at game start, which is how
    // the damaged file gets read.
    SaveWorld w(dir.path());
    w.start("R_PLAY");
    // A load is carried out at the end of a frame; the second frame shows that the game still runs
    // after the refused one.
    w.frames(2);
    EXPECT_EQ(w.state.score, 0);
    EXPECT_EQ(w.engine.room_name(), "R_PLAY");
    // The starter and two movers placed by R_PLAY, so no part of the refused state was taken over.
    EXPECT_EQ(w.engine.instance_count(), 3);
    // A damaged slot is logged in the same way as one that was never written.
    EXPECT_EQ(w.load_found_count(false), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "guardar.save"));
    EXPECT_EQ(test::read_file(dir / "guardar.save.bad-1"), damaged);  // kept as it was
    const std::string report = w.messages.str();
    EXPECT_THAT(report, HasSubstr(c.why));
    EXPECT_THAT(report, HasSubstr((dir / "guardar.save").string()));
    EXPECT_THAT(report, HasSubstr("guardar.save.bad-1"));
    EXPECT_EQ(count_of(report, "\n"), "1") << report;

    // Nothing else is lost: the game saves and loads again.
    w.state.score = 5;
    // The name is free again once the damaged file has been moved, so this writes a new file
    // beside the .bad-1 one.
    w.engine.save_slot("guardar");
    SaveWorld next(dir.path());
    next.start("R_PLAY");
    next.frames(1);
    EXPECT_EQ(next.state.score, 5);
  }
}

// Neither text has a save header, so each run finds a damaged slot. With .bad-1 taken, "first"
// goes to .bad-2 and "second" to .bad-3: the next free number is used.
TEST(DamagedSaves, AnEarlierDamagedFileIsNeverOverwritten) {
  test::ScratchDir dir;
  dir.write("guardar.save", "first");
  dir.write("guardar.save.bad-1", "older");
  {
    SaveWorld w(dir.path());
    w.start("R_PLAY");
    w.frames(1);
  }
  dir.write("guardar.save", "second");
  {
    SaveWorld w(dir.path());
    w.start("R_PLAY");
    w.frames(1);
  }
  EXPECT_EQ(test::read_file(dir / "guardar.save.bad-1"), "older");
  EXPECT_EQ(test::read_file(dir / "guardar.save.bad-2"), "first");
  EXPECT_EQ(test::read_file(dir / "guardar.save.bad-3"), "second");
}

TEST(DamagedSaves, HostileSlotNamesAreRefusedAndTheGameGoesOn) {
  test::ScratchDir dir;
  // The saves lie one folder down, so that "../victim" with the suffix added would name the real
  // file victim.save written below.
  const auto saves = dir / "saves";
  write_good_save(saves);
  const std::string good = test::read_file(saves / "guardar.save");
  dir.write("victim.save", "precious");

  SaveWorld w(saves);
  w.start("R_PLAY");
  w.frames(1);
  // The good slot must have been loaded first, or the unchanged score at the end would prove
  // nothing.
  ASSERT_EQ(w.state.score, 42);
  for (const char* name : {"../victim", "/tmp/x", "a/b", "", "guardar.save", "..", "check\n"}) {
    // Two saves and a load make three refusals for each name, while the report may hold only one
    // line for it.
    w.engine.save_slot(name);
    w.engine.save_slot(name);
    w.engine.load_slot(name);
    w.frames(1);
  }
  EXPECT_EQ(w.state.score, 42);
  EXPECT_EQ(test::read_file(dir / "victim.save"), "precious");
  EXPECT_EQ(test::read_file(saves / "guardar.save"), good);
  std::vector<std::string> files;
  for (const auto& f : std::filesystem::directory_iterator(saves)) files.push_back(f.path().filename());
  // The exact list also rules out temporary files and .bad copies left by the refused names.
  EXPECT_THAT(files, ::testing::ElementsAre("guardar.save"));
  const std::string report = w.messages.str();
  EXPECT_THAT(report, HasSubstr("refused save slot \"../victim\""));
  EXPECT_EQ(count_of(report, "refused save slot \"../victim\""), "1");  // once, for writes and reads
  // One line for each of the seven names. The line break inside "check\n" must not reach the
  // report as it stands, or the count would be 8.
  EXPECT_EQ(count_of(report, "\n"), "7");
}

}  // namespace
}  // namespace ritmo
