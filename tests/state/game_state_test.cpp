// GameState: start-up defaults, the level reset, the JSON form, its check, and safe slots.
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "../support/level_reset.h"
#include "state/game_state.h"

namespace ritmo {
namespace {

// Most values differ from both zero and the start-up defaults, so a test can tell a value that was
// overwritten from one that was left alone.
GameState filled() {
  GameState gs;
  gs.velocidad[0] = 4;
  gs.tema[0] = 9;
  gs.fondo[0] = 22;
  gs.fondos[0] = 3;
  gs.grav[0] = 2;
  gs.scala[0] = 1;
  gs.angle = -725;
  // Gives 1, 2, 3, 4, 5, 1 and so on. Later tests count on slots 0 and 15 holding 1 and slot 1
  // holding 2.
  for (int i = 0; i < 16; ++i) gs.player[i] = i % 5 + 1;
  for (int i = 1; i <= 10; ++i) gs.facil[i] = 1;
  for (int i = 1; i <= 11; ++i) gs.normal[i] = gs.medio[i] = gs.hard[i] = i % 2;
  gs.coins[1] = 123456;
  for (int i = 1; i <= 4; ++i) gs.amor[i] = i;
  for (int i = 1; i <= 11; ++i) gs.logro[i] = 1;
  gs.final[1] = 6;
  gs.gamefinal[1] = 2;
  gs.ads[0] = 5;
  gs.men[0] = 1;
  gs.interLoading = 1;
  gs.useTestAds = 0;
  gs.bottomRight = 0;
  gs.bannerId = "unit-7";
  return gs;
}

// Starting from a filled record is what makes the untouched values visible: on a new one they
// would be zero either way.
TEST(GameState, StartupDefaultsOverwriteProgressButLeaveAngleLogroElevenAndTheAdValues) {
  GameState gs = filled();
  gs.apply_startup_defaults();
  EXPECT_EQ(gs.velocidad[0], 1);
  EXPECT_EQ(gs.tema[0] + gs.fondo[0] + gs.fondos[0] + gs.grav[0] + gs.scala[0], 0);
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(gs.player[i], 1) << i;
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(gs.facil[i], 0);
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(gs.normal[i] + gs.medio[i] + gs.hard[i], 0);
  EXPECT_EQ(gs.coins[1], 0);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(gs.amor[i], 0);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(gs.logro[i], 0);
  EXPECT_EQ(gs.final[1] + gs.gamefinal[1] + gs.ads[0] + gs.men[0], 0);
  EXPECT_EQ(gs.angle, -725);
  // The defaults clear `logro` from 1 to 10 only, so slot 11 keeps the 1 set by filled().
  EXPECT_EQ(gs.logro[11], 1);
  EXPECT_EQ(gs.interLoading, 1);
  EXPECT_EQ(gs.bannerId, "unit-7");
}

// Here slot 11 is zero because a new record starts that way, not because the defaults write it.
TEST(GameState, ANewRecordReadsZeroAndLogroElevenStaysZeroAfterTheDefaults) {
  GameState gs;
  gs.apply_startup_defaults();
  EXPECT_EQ(gs.logro[11], 0);
  EXPECT_EQ(gs.angle, 0);
  EXPECT_EQ(gs.bannerId, "");
}

TEST(GameState, LevelResetWritesTheLevelValuesOnly) {
  GameState gs = filled();
  gs.reset_level_values();
  test::expect_level_reset(gs);
  // Comparing the whole JSON form with a filled record that had only the level values replaced
  // catches a change to any other value it holds.
  EXPECT_EQ(gs.to_json(), test::with_level_reset(filled().to_json()));
  EXPECT_EQ(gs.coins[1], 123456);
  EXPECT_EQ(gs.ads[0], 5);
}

TEST(GameState, SlotsOutsideAnArrayReadZeroAndWritesThereAreDropped) {
  GameState gs;
  // `player` has slots 0 to 15 and `coins` 0 and 1, so these indexes lie just outside at either
  // end.
  gs.player[16] = 9;
  gs.player[-1] = 9;
  gs.coins[2] = 50;
  EXPECT_EQ(gs.player[16], 0);
  EXPECT_EQ(gs.player[-1], 0);
  EXPECT_EQ(gs.coins[2], 0);
  const nlohmann::json j = gs.to_json();
  // Looks at all real slots as well, since a write outside the range must not land in a neighbour
  // either.
  for (int v : j["player"]) EXPECT_EQ(v, 0);
  EXPECT_EQ(j["coins"], nlohmann::json::array({0, 0}));
  // Reading through a const reference covers access to a record that may not be changed.
  const GameState& ro = gs;
  EXPECT_EQ(ro.facil[100], 0);
}

TEST(GameState, JsonHoldsEveryValueByNameArraysFromSlotZero) {
  const nlohmann::json j = filled().to_json();
  // Sizes count slot 0 even where the game's values start at 1: `facil` is used from 1 to 10 and
  // so has 11 entries. An index in the JSON is then the same as the index in the code.
  const std::pair<const char*, std::size_t> arrays[] = {
      {"velocidad", 1}, {"tema", 1},   {"fondo", 1},  {"fondos", 1}, {"grav", 1},    {"scala", 1},
      {"player", 16},   {"facil", 11}, {"normal", 12}, {"medio", 12}, {"hard", 12},  {"coins", 2},
      {"amor", 5},      {"logro", 12}, {"final", 2},  {"gamefinal", 2}, {"ads", 1},  {"men", 1}};
  for (auto [name, size] : arrays) {
    ASSERT_TRUE(j.contains(name)) << name;
    ASSERT_TRUE(j[name].is_array()) << name;
    EXPECT_EQ(j[name].size(), size) << name;
  }
  for (const char* plain : {"angle", "interLoading", "useTestAds", "bottomRight"})
    EXPECT_TRUE(j[plain].is_number_integer()) << plain;
  EXPECT_EQ(j["bannerId"], "unit-7");
  EXPECT_EQ(j["angle"], -725);
  EXPECT_EQ(j["coins"], nlohmann::json::array({0, 123456}));
  EXPECT_EQ(j["player"][0], 1);
  EXPECT_EQ(j["player"][15], 1);
  // The 18 arrays and 5 plain values make 23 keys; a value added to the JSON without being listed
  // here fails this line.
  EXPECT_EQ(j.size(), std::size(arrays) + 5);
}

TEST(GameState, JsonRoundTripRestoresEveryValue) {
  const GameState source = filled();
  GameState copy;
  ASSERT_EQ(copy.check(source.to_json()), "");
  copy.from_json(source.to_json());
  // Compared through to_json, so all that the JSON form holds is covered without naming each
  // value.
  EXPECT_EQ(copy.to_json(), source.to_json());
}

TEST(GameState, CheckNamesWhatDoesNotFitAndKeepsOpenRangesUnclipped) {
  const GameState gs;
  const nlohmann::json good = filled().to_json();
  // `spoil` edits a copy of a good record, and `fits` says whether check must still accept the
  // result.
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> spoil;
    bool fits;
  };
  // The accepted cases show that check asks for the right shape and an int, not for values that
  // make sense in play: a `velocidad` of 50 passes. The refused numbers lie outside an int:
  // 4294967296 is 2 to the power 32, whose low 32 bits are all zero, and -2147483649 is one below
  // the smallest int. Both would turn into harmless-looking values if they were narrowed before
  // the test.
  const Case cases[] = {
      {"as written", [](nlohmann::json&) {}, true},
      {"huge coins", [](nlohmann::json& j) { j["coins"][1] = std::numeric_limits<int>::max(); }, true},
      {"negative ads", [](nlohmann::json& j) { j["ads"][0] = -40; }, true},
      {"far angle", [](nlohmann::json& j) { j["angle"] = std::numeric_limits<int>::min(); }, true},
      {"speed step outside its table", [](nlohmann::json& j) { j["velocidad"][0] = 50; }, true},
      {"coins beyond an int", [](nlohmann::json& j) { j["coins"][1] = 4294967296LL; }, false},
      {"angle below an int", [](nlohmann::json& j) { j["angle"] = -2147483649LL; }, false},
      {"fraction", [](nlohmann::json& j) { j["tema"][0] = 1.5; }, false},
      {"text slot", [](nlohmann::json& j) { j["player"][3] = "2"; }, false},
      {"short array", [](nlohmann::json& j) { j["player"].erase(15); }, false},
      {"long array", [](nlohmann::json& j) { j["coins"].push_back(1); }, false},
      {"plain value as array", [](nlohmann::json& j) { j["angle"] = nlohmann::json::array({1}); }, false},
      {"array as plain value", [](nlohmann::json& j) { j["ads"] = 3; }, false},
      {"banner not a text", [](nlohmann::json& j) { j["bannerId"] = 4; }, false},
      {"missing value", [](nlohmann::json& j) { j.erase("men"); }, false},
      {"unknown value", [](nlohmann::json& j) { j["lives"] = 3; }, false},
      {"boolean", [](nlohmann::json& j) { j["men"][0] = true; }, false},
  };
  for (const Case& c : cases) {
    // A new copy each time, so that one case's edit does not carry over into the next.
    nlohmann::json j = good;
    c.spoil(j);
    EXPECT_EQ(gs.check(j).empty(), c.fits) << c.what << ": " << gs.check(j);
  }
  // Neither value is an object: an empty array, then one member's array handed over in place of
  // the whole record.
  EXPECT_NE(gs.check(nlohmann::json::array()), "");
  EXPECT_NE(gs.check(good["player"]), "");
}

TEST(GameState, LoadsHugeValuesAsTheyAre) {
  nlohmann::json j = filled().to_json();
  j["coins"][1] = std::numeric_limits<int>::max();
  j["angle"] = std::numeric_limits<int>::min();
  GameState gs;
  // Accepting the extremes is half of the rule; the lines below show that loading does not clip
  // them either.
  ASSERT_EQ(gs.check(j), "");
  gs.from_json(j);
  EXPECT_EQ(gs.coins[1], std::numeric_limits<int>::max());
  EXPECT_EQ(gs.angle, std::numeric_limits<int>::min());
}

TEST(GameState, FromJsonWithoutACheckNeverWritesWhatDoesNotFit) {
  GameState gs = filled();
  nlohmann::json j = nlohmann::json::object();
  // Three entries for 16 slots: the array is skipped as a whole, not copied as far as it goes, so
  // slot 1 keeps the 2 from filled() and does not become 9.
  j["player"] = nlohmann::json::array({9, 9, 9});  // too short: left as it was
  // This one has the right size, so it is taken even though its neighbours are not: each value is
  // judged by itself.
  j["coins"] = nlohmann::json::array({0, 77});
  j["tema"] = "red";
  gs.from_json(j);
  EXPECT_EQ(gs.player[1], 2);
  EXPECT_EQ(gs.coins[1], 77);
  EXPECT_EQ(gs.tema[0], 9);
}

TEST(GameState, CountsNeverWrapAroundAtTheEndsOfTheIntegerRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // The sum stops at the limit, where a plain int addition would overflow, which is undefined in
  // C++.
  EXPECT_EQ(add_without_wrap(kMax, 1), kMax);
  EXPECT_EQ(add_without_wrap(kMin, -1), kMin);
  EXPECT_EQ(add_without_wrap(5, -2), 3);
  EXPECT_EQ(add_without_wrap(-1, 1), 0);
}

}  // namespace
}  // namespace ritmo
