// The tools' command lines: good values land in their options, and every bad one is
// refused with a message naming the flag, the bad value never landing in an option.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "reliability/tool_flags.h"

namespace ritmo {
namespace {

// Runs command lines through read(), which binds the flags to the fields of a fresh Read and
// returns them with the parser's message. The numbers and the directory start at recognisable
// values, so a test can tell an option that was set from one left alone. An empty error means the
// whole line was accepted. The bare-word test calls read_tool_flags itself, because read() passes
// no target for such a word.
struct Read {
  int kills = 7, slots = 3;
  std::int64_t frames = 100;
  std::uint64_t seed = 1;
  std::string dir = "keep";
  bool fast = false;
  std::optional<std::string> error;
};

Read read(const std::vector<std::string>& args) {
  Read r;
  // The last argument of count_flag is the smallest value accepted: --slots 0 is refused, while
  // --kills, given none, takes 0 and refuses -1.
  r.error = read_tool_flags(args, {count_flag("--kills", r.kills), count_flag("--slots", r.slots, 1),
                                   count_flag("--frames", r.frames, 1), seed_flag("--seed", r.seed),
                                   text_flag("--dir", r.dir), switch_flag("--fast", r.fast)});
  return r;
}

TEST(ToolFlags, GoodValuesLandInTheirOptionsInAnyOrder) {
  // The seed is 2^64 - 1, the largest 64-bit unsigned value, and 5000000000 does not fit in 32
  // bits, so a narrower type on the way would show. The 0 and the 1 sit exactly on their flags'
  // minimums.
  const Read r = read({"--dir", "/tmp/x y", "--seed", "18446744073709551615", "--kills", "0",
                       "--frames", "5000000000", "--slots", "1"});
  ASSERT_FALSE(r.error) << *r.error;
  EXPECT_EQ(r.kills, 0);
  EXPECT_EQ(r.slots, 1);
  EXPECT_EQ(r.frames, 5'000'000'000);
  EXPECT_EQ(r.seed, UINT64_MAX);
  EXPECT_EQ(r.dir, "/tmp/x y");
  EXPECT_FALSE(r.fast);
  EXPECT_FALSE(read({}).error);
}

// A switch takes no value: what follows it is read as the next flag.
TEST(ToolFlags, ASwitchStandsAloneAnywhere) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--fast"}, {"--fast", "--kills", "2"}, {"--kills", "2", "--fast"}}) {
    const Read r = read(args);
    ASSERT_FALSE(r.error) << *r.error;
    EXPECT_TRUE(r.fast);
  }
  const Read valued = read({"--fast", "yes"});
  ASSERT_TRUE(valued.error);
  EXPECT_EQ(*valued.error, "unknown flag \"yes\"");
}

TEST(ToolFlags, BadValuesAreRefusedWithAMessageNamingTheFlag) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--kills", "abc"}, "--kills takes a whole number, not \"abc\""},
      {{"--kills", "12abc"}, "--kills takes a whole number, not \"12abc\""},
      {{"--kills", ""}, "--kills takes a whole number, not \"\""},
      {{"--kills", "99999999999"}, "--kills takes a whole number, not \"99999999999\""},
      {{"--kills", "-1"}, "--kills must be at least 0"},
      {{"--slots", "0"}, "--slots must be at least 1"},
      {{"--frames", "0"}, "--frames must be at least 1"},
      {{"--seed", "-3"}, "--seed takes a whole number of 0 or more, not \"-3\""},
      {{"--kills"}, "--kills needs a value"},
      {{"--kills", "5", "--seed"}, "--seed needs a value"},
      {{"--kill", "5"}, "unknown flag \"--kill\""},
      {{"5"}, "unknown flag \"5\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Read r = read(c.args);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(*r.error, c.message);
    // kills is not compared: in the case --kills 5 --seed, the good 5 comes before the error and
    // may already have landed.
    EXPECT_EQ(r.slots, 3);
    EXPECT_EQ(r.frames, 100);
    EXPECT_EQ(r.seed, 1u);
  }
}

// find_run takes its room as one bare word anywhere among its flags.
TEST(ToolFlags, OneBareWordLandsInItsTargetAndASecondIsRefused) {
  int kills = 7;
  const auto read_word = [&kills](const std::vector<std::string>& args, std::string& word) {
    // Passing &word is what allows a bare word; without it, as in read(), the word 5 is an unknown
    // flag.
    return read_tool_flags(args, {count_flag("--kills", kills)}, &word);
  };
  std::string word;
  EXPECT_FALSE(read_word({"--kills", "4", "R_A"}, word));
  EXPECT_EQ(word, "R_A");
  EXPECT_EQ(kills, 4);
  word.clear();
  EXPECT_FALSE(read_word({"R_B", "--kills", "5"}, word));
  EXPECT_EQ(word, "R_B");
  // word still holds R_B here, yet R_C replaces it and R_D is the one refused: a word left from an
  // earlier call does not count as the first.
  const auto second = read_word({"R_C", "R_D"}, word);
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, "one name only, not also \"R_D\"");
  EXPECT_EQ(word, "R_C");
  const auto dashed = read_word({"-x"}, word);
  ASSERT_TRUE(dashed);
  EXPECT_EQ(*dashed, "unknown flag \"-x\"");
}

}  // namespace
}  // namespace ritmo
