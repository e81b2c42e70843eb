// The program's command line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/options.h"

namespace ritmo {
namespace {

using ::testing::HasSubstr;

// The caller keeps the error string, so a failed assertion can print the message that
// parse_options left in it.
std::optional<RunOptions> parse(std::vector<std::string> args, std::string& error) {
  return parse_options(args, error);
}

TEST(Options, ReadsEveryFlagOfBothModes) {
  std::string error;
  // The seed is written as --seed=42 and the other values as separate arguments, so one command
  // line covers both spellings.
  auto o = parse({"--headless", "--room", "R_A", "--frames", "30", "--input", "in.txt", "--save-dir",
                  "saves", "--seed=42", "--report", "out.json"},
                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->room, "R_A");
  EXPECT_EQ(o->frames, 30);
  EXPECT_EQ(o->input, "in.txt");
  EXPECT_EQ(o->save_dir, "saves");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->report, "out.json");

  // A frame count of 0 is a real value: the optional must hold 0 here, which differs from the
  // empty optional of a command line without --frames.
  o = parse({"--room-file", "r.json", "--screenshot", "shot.bmp", "--frames=0"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_FALSE(o->headless);
  EXPECT_EQ(o->room_file, "r.json");
  EXPECT_EQ(o->screenshot, "shot.bmp");
  EXPECT_EQ(o->frames, 0);

  // No flags at all is a valid command line, not an error.
  o = parse({}, error);
  ASSERT_TRUE(o);
  EXPECT_FALSE(o->frames);  // each mode has its own default
  EXPECT_FALSE(o->seed);
}

TEST(Options, RefusesBadFlagsAndValues) {
  // In the row with "-1" the text after --frames is taken as its value although it starts with a
  // dash, so the message is about the number and not "--frames needs N". The long row of nines is
  // more than 64 bits can hold and must be refused, not wrapped round to some other seed.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--headless", "--fast"}, "unknown flag --fast"},
      {{"headless"}, "unknown flag headless"},
      {{"--headless", "--frames"}, "--frames needs N"},
      {{"--headless", "--frames", "ten"}, "--frames needs a whole number"},
      {{"--headless", "--frames", "-1"}, "--frames needs a whole number"},
      {{"--headless", "--frames", "5x"}, "--frames needs a whole number"},
      {{"--headless", "--seed", "-3"}, "--seed needs a whole number"},
      {{"--headless", "--seed", "99999999999999999999999"}, "--seed needs a whole number"},
      {{"--headless", "--room", "R_A", "--room-file", "f.json"}, "cannot be given together"},
      {{"--headless", "--room", "R_A", "--room", "R_B"}, "--room given twice"},
      {{"--report", "out.json"}, "--report needs --headless"},
      {{"--headless", "--screenshot", "s.bmp"}, "--screenshot is for the window"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--headless", "--room="}, "--room must not be empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // A fresh string for each row, so that a message left by an earlier row cannot satisfy the
    // check below.
    std::string error;
    EXPECT_FALSE(parse(c.args, error));
    EXPECT_THAT(error, HasSubstr(c.message));
  }
}

TEST(Options, HelpListsEveryFlag) {
  std::string error;
  // Asking for help is a successful parse that sets a flag, also next to other flags; the text
  // itself comes from usage_text.
  auto o = parse({"--headless", "--help"}, error);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->help);
  const std::string text = usage_text();
  // The value names are part of the searched text, so a flag listed without its NAME, FILE, N or
  // DIR fails too.
  for (const char* flag : {"--headless", "--room NAME", "--room-file FILE", "--frames N", "--input FILE",
                           "--save-dir DIR", "--seed N", "--report FILE", "--screenshot FILE", "--help"})
    EXPECT_THAT(text, HasSubstr(flag));
}

}  // namespace
}  // namespace ritmo
