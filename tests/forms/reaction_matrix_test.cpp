// The reaction table of each playing form against every object number, as the forms' own tables
// give it, and the block classes of all sixteen forms.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/block_classes.h"
#include "forms/form_profile.h"
#include "forms/form_table.h"
#include "forms/skins.h"
#include "game.h"
#include "platform/engine.h"
#include "state/object_numbers.h"

namespace ritmo {
namespace {

// The runs of the ball form's table, stretch by stretch.
struct BallRun {
  // Both ends are inclusive, so a run of one number has first equal to last, as in {170, 170}.
  int first, last;
  Run run;
};
// The ranges ascend without overlapping and cover 184 numbers in all. The gaps between them (188
// to 287, 294, 300, 307 to 311) stand for numbers with no reaction in any form. R16 takes two rows
// because 302, in R17, lies between its parts.
constexpr BallRun kBallRuns[] = {
    {22, 36, Run::R1},    {37, 76, Run::R2},    {77, 106, Run::R3},   {107, 122, Run::R4},
    {123, 138, Run::R5},  {139, 154, Run::R6},  {155, 169, Run::R7},  {170, 170, Run::R8},
    {171, 178, Run::R9},  {179, 180, Run::R10}, {181, 187, Run::R11}, {288, 292, Run::R12},
    {293, 293, Run::R13}, {295, 297, Run::R14}, {298, 299, Run::R15}, {301, 301, Run::R16},
    {302, 302, Run::R17}, {303, 304, Run::R16}, {305, 306, Run::R18}, {312, 312, Run::R19},
};

// Returns a pointer into the constant table, so it stays valid, or null for a number in a gap such
// as 294. As no ranges overlap, the first match is the sole one.
const BallRun* ball_run(int n) {
  for (const BallRun& r : kBallRuns)
    if (n >= r.first && n <= r.last) return &r;
  return nullptr;
}

// Expands inclusive ranges into single numbers: {{31, 31}, {305, 306}} gives 31, 305 and 306.
std::set<int> numbers(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<int> s;
  for (auto [a, b] : ranges)
    for (int n = a; n <= b; ++n) s.insert(n);
  return s;
}

struct FormCase {
  // Serves three ends: the suffix of the test's name, the printed parameter, and the text that the
  // registered kind's own name must equal.
  const char* name;
  int form;
  // Must equal the 184 numbers of the runs less the size of `without`: O_ROBOT lacks 31, 293, 305
  // and 306, which leaves 180. Change the two together.
  int entries;              // the count the form's table gives
  std::set<int> without;    // numbers of the runs that it has no reaction to
  // Block 77 stands apart because some forms class it differently from the rest: O_SPIDER has S50g
  // there and S30 on 78 to 106. Where `without` takes in all the blocks, the matrix test never
  // reads these two.
  BlockClass block_77, blocks_78_106;
  // Object number to the variant text expected there. A number listed here is checked as a variant
  // even inside a run that would otherwise ask for a plain entry.
  std::map<int, std::string> variants;
};

const FormCase kForms[] = {
    {"O_BALL", O_BALL, 183, {30}, BlockClass::L, BlockClass::L, {}},
    {"O_BALL_DOBLE", O_BALL_DOBLE, 177, numbers({{22, 22}, {301, 306}}), BlockClass::LJ,
     BlockClass::LJ, {}},
    {"O_ROBOT", O_ROBOT, 180, numbers({{31, 31}, {293, 293}, {305, 306}}), BlockClass::L,
     BlockClass::L, {}},
    {"O_ROBOT_VUELA", O_ROBOT_VUELA, 177, numbers({{293, 293}, {301, 306}}),
     BlockClass::S30g, BlockClass::S30, {{170, "flash without shake"}}},
    {"O_BALL_GRAVITY", O_BALL_GRAVITY, 180, numbers({{33, 33}, {293, 293}, {305, 306}}),
     BlockClass::L, BlockClass::L, {}},
};

// The forms that die on any block, follow the pointer, keep to lanes, cling, shoot or tap.
const FormCase kUniqueForms[] = {
    {"O_ESTRELLA", O_ESTRELLA, 169, numbers({{27, 27}, {288, 293}, {298, 299}, {301, 306}}),
     BlockClass::D, BlockClass::D, {}},
    {"O_PLAYER_07", O_PLAYER_07, 163,
     numbers({{28, 28}, {48, 49}, {54, 54}, {63, 63}, {75, 75}, {92, 92}, {288, 293},
              {298, 299}, {301, 306}}),
     BlockClass::D, BlockClass::D, {}},
    {"O_SPIDER", O_SPIDER, 175, numbers({{36, 36}, {293, 293}, {301, 306}, {312, 312}}),
     BlockClass::S50g, BlockClass::S30, {{30, "turns in place"}, {31, "turns in place"}}},
    {"O_OJO_DEL_MILENIO", O_OJO_DEL_MILENIO, 100,
     numbers({{25, 25}, {37, 75}, {77, 106}, {288, 293}, {298, 299}, {301, 306}}),
     BlockClass::None, BlockClass::None, {{179, "a fresh rotator"}}},
    {"O_CITUS", O_CITUS, 105,
     numbers({{37, 66}, {75, 75}, {77, 106}, {288, 293}, {295, 299}, {301, 306}, {312, 312}}),
     BlockClass::None, BlockClass::None, {{29, "a fresh tap form"}}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormCase; without it a failure would print the parameter's raw bytes.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

// Needs no state of its own. The three instantiations, of 5, 5 and 6 forms, run each test below
// once for all sixteen.
class ReactionMatrix : public ::testing::TestWithParam<FormCase> {};

TEST_P(ReactionMatrix, EveryObjectNumberHasTheFormsEntry) {
  const FormCase& c = GetParam();
  const FormProfile profile = form_row(c.form).profile();
  int count = 0;
  // The sweep goes well past 312, the last number of the runs, so that a stray entry above them
  // fails too.
  for (int n = 0; n <= 700; ++n) {
    SCOPED_TRACE(n);
    const ReactionEntry e = reaction_entry(profile, n);
    const BallRun* r = ball_run(n);
    if (!r || c.without.count(n)) {
      EXPECT_EQ(e.type, ReactionEntry::Type::None);
      continue;
    }
    // Counts what the runs and `without` lead us to expect, not what the profile returned. The
    // final comparison therefore holds this file's own tables to the stated total, while the
    // checks below hold the profile to them.
    ++count;
    EXPECT_EQ(e.run, r->run);
    if (auto v = c.variants.find(n); v != c.variants.end()) {
      // An ASSERT here leaves the whole test for this form, so the variant text is not read from
      // an entry of another type.
      ASSERT_EQ(e.type, ReactionEntry::Type::Variant);
      EXPECT_EQ(std::string(e.variant), v->second);
    } else if (r->run == Run::R3) {
      ASSERT_EQ(e.type, ReactionEntry::Type::Block);
      EXPECT_EQ(e.block, n == 77 ? c.block_77 : c.blocks_78_106);
    } else {
      ASSERT_EQ(e.type, ReactionEntry::Type::Run);
    }
  }
  EXPECT_EQ(count, c.entries);
}

// The kind carries a collision handler for exactly the numbers that have an entry.
TEST_P(ReactionMatrix, TheRegisteredKindHandlesExactlyItsEntries) {
  const FormCase& c = GetParam();
  Engine engine;
  register_game(engine);
  const FormProfile profile = form_row(c.form).profile();
  const Kind& kind = engine.kind(profile.form);
  EXPECT_EQ(kind.name, c.name);
  std::set<int> handled;
  // A slot that is present but holds an empty handler counts as unhandled.
  for (const auto& [n, h] : kind.collision)
    if (h) handled.insert(n);
  std::set<int> expected;
  // `handled` has no upper limit, so a handler registered beyond 2000 would still show up as a
  // difference between the sets.
  for (int n = 0; n <= 2000; ++n)
    if (reaction_entry(profile, n).type != ReactionEntry::Type::None) expected.insert(n);
  EXPECT_EQ(handled, expected);
  EXPECT_EQ(static_cast<int>(handled.size()), c.entries);
}

INSTANTIATE_TEST_SUITE_P(GroundForms, ReactionMatrix, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(UniqueForms, ReactionMatrix, ::testing::ValuesIn(kUniqueForms),
                         [](const auto& info) { return std::string(info.param.name); });

const FormCase kAirForms[] = {
    {"O_ANTI_JUMP", O_ANTI_JUMP, 176, numbers({{23, 23}, {301, 306}, {312, 312}}), BlockClass::S30,
     BlockClass::S30, {}},
    {"O_JECTPACK", O_JECTPACK, 177, numbers({{24, 24}, {301, 306}}), BlockClass::S30,
     BlockClass::S30, {}},
    {"O_UFO", O_UFO, 176, numbers({{32, 32}, {293, 293}, {301, 306}}), BlockClass::S30g,
     BlockClass::S30, {}},
    {"O__BACKING_BALL", O__BACKING_BALL, 169,
     numbers({{26, 26}, {288, 293}, {298, 299}, {301, 306}}), BlockClass::S30, BlockClass::S30, {}},
    {"O_WAVE", O_WAVE, 175, numbers({{34, 34}, {47, 47}, {293, 293}, {301, 306}}),
     BlockClass::S30g, BlockClass::S30, {}},
    {"O_NAVE", O_NAVE, 176, numbers({{35, 35}, {293, 293}, {301, 306}}), BlockClass::S30g,
     BlockClass::S30,
     {{290, "gravity orb with its look"},
      {291, "push orb of 20 with its look"},
      {298, "gravity portal with its look"},
      {299, "gravity portal with its look"}}},
};

INSTANTIATE_TEST_SUITE_P(AirForms, ReactionMatrix, ::testing::ValuesIn(kAirForms),
                         [](const auto& info) { return std::string(info.param.name); });

// Read class by class: each class with the forms that carry it and the blocks it covers for
// them. Together the rows must give every one of the sixteen forms exactly one class on each
// block, and the class of each (form, block) pair is checked.
TEST(BlockClassTable, EachClassCoversItsFormsOnItsBlocks) {
  struct Use {
    BlockClass cls;
    std::vector<int> forms;
    std::vector<std::pair<int, int>> blocks;  // ranges of block numbers
  };
  // Rows split where a form changes class: O_SPIDER has S50g on 77 and S30 from 78, and
  // O_PLAYER_07 leaves D for None on 92 alone. The None rows are needed as well, since every pair
  // has to be listed for the total below to come out.
  const Use uses[] = {
      {BlockClass::L, {O_BALL, O_ROBOT, O_BALL_GRAVITY}, {{77, 106}}},
      {BlockClass::LJ, {O_BALL_DOBLE}, {{77, 106}}},
      {BlockClass::S30, {O_ANTI_JUMP, O_JECTPACK, O__BACKING_BALL}, {{77, 106}}},
      {BlockClass::S30, {O_UFO, O_WAVE, O_NAVE, O_SPIDER, O_ROBOT_VUELA}, {{78, 106}}},
      {BlockClass::S30g, {O_UFO, O_WAVE, O_NAVE, O_ROBOT_VUELA}, {{77, 77}}},
      {BlockClass::S50g, {O_SPIDER}, {{77, 77}}},
      {BlockClass::D, {O_ESTRELLA}, {{77, 106}}},
      {BlockClass::D, {O_PLAYER_07}, {{77, 91}, {93, 106}}},
      {BlockClass::None, {O_PLAYER_07}, {{92, 92}}},
      {BlockClass::None, {O_OJO_DEL_MILENIO, O_CITUS}, {{77, 106}}},
  };
  std::map<std::pair<int, int>, BlockClass> expected;
  // emplace reports false for a pair already present, so two rows that claim the same form and
  // block fail here, naming both.
  for (const Use& u : uses)
    for (int form : u.forms)
      for (auto [first, last] : u.blocks)
        for (int n = first; n <= last; ++n)
          EXPECT_TRUE(expected.emplace(std::pair{form, n}, u.cls).second) << form << " on " << n;
  std::set<int> forms;
  for (const FormRow& row : form_table()) forms.insert(row.number);
  EXPECT_EQ(forms, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21}));
  // 16 forms by 30 blocks make 480 pairs. With duplicates ruled out above, a lower size means that
  // a row has left something out.
  EXPECT_EQ(expected.size(), forms.size() * 30);
  for (int form : forms) {
    SCOPED_TRACE(form);
    for (int n = 77; n <= 106; ++n) {
      // Stops before at(), which would throw on a missing pair.
      ASSERT_TRUE(expected.count({form, n})) << n;
      EXPECT_EQ(block_class_name(block_class_of(form, n)),
                std::string(block_class_name(expected.at({form, n}))))
          << n;
    }
    // Outside the blocks no form has a class.
    EXPECT_EQ(block_class_of(form, 76), BlockClass::None);
    // 76 and 107 are the direct neighbours of the block range, where a bound wrong by one would
    // show.
    EXPECT_EQ(block_class_of(form, 107), BlockClass::None);
  }
}

TEST(FormSprites, EveryLookOfEveryFamilyIsASprite) {
  Engine engine;
  register_game(engine);
  // Shared by all the families, so a name repeated within one family fails just as one found in
  // two does.
  std::set<std::string> seen;
  for (const SkinFamily* family : kAllSkinFamilies) {
    for (const char* name : *family) {
      EXPECT_NE(engine.sprite_id(name), kNoSprite) << name;
      EXPECT_TRUE(seen.insert(name).second) << name << " in two families";
    }
  }
  // Every form kind shows something before its own behaviour picks a look.
  for (const FormRow& row : form_table())
    EXPECT_NE(engine.kind(row.number).sprite, kNoSprite) << row.number;
}

}  // namespace
}  // namespace ritmo
