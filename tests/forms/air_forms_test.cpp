// What the six air forms have in common, as tables over the forms: the portals into every other
// form, the level-end marker, their looks by `player` slot and gravity sense, and the room's edge;
// and the unique forms' looks and level-end marker.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "form_world.h"
#include "forms/form_table.h"

namespace ritmo::test {
namespace {

constexpr int kAirForms[] = {O_ANTI_JUMP, O_JECTPACK, O_UFO, O__BACKING_BALL, O_WAVE, O_NAVE};

struct PortalCase {
  int form;
  int portal;
  int creates;  // -1: the portal into its own kind, passed
};

void PrintTo(const PortalCase& c, std::ostream* os) {
  *os << "form " << c.form << " at portal " << c.portal;
}

class AirPortals : public FormWorld, public ::testing::WithParamInterface<PortalCase> {};

TEST_P(AirPortals, TurnTheFormIntoThePortalsForm) {
  const PortalCase& c = GetParam();
  Instance& form = make(c.form, 500, 800);
  Instance& portal = meet(c.portal, form);
  const InstanceId form_id = form.id, portal_id = portal.id;
  frames();
  if (c.creates < 0) {
    EXPECT_TRUE(alive(form_id));
    EXPECT_TRUE(alive(portal_id));
    return;
  }
  EXPECT_FALSE(alive(form_id));
  EXPECT_FALSE(alive(portal_id));
  EXPECT_EQ(engine.count(c.form), 0);
  EXPECT_EQ(engine.count(c.creates), 1);
}

std::vector<PortalCase> portal_cases() {
  const int targets[] = {1, 2, 3, 13, 7, 10, 12, 14, 0, 4, 6, 5, 8, 9, 11};
  std::vector<PortalCase> cases;
  for (int form : kAirForms)
    for (int n = 22; n <= 36; ++n) {
      const int target = targets[n - 22];
      cases.push_back({form, n, target == form ? -1 : target});
    }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(AirForms, AirPortals, ::testing::ValuesIn(portal_cases()),
                         [](const auto& info) {
                           return "Form" + std::to_string(info.param.form) + "Portal" +
                                  std::to_string(info.param.portal);
                         });

using AirForms = FormWorld;

TEST_F(AirForms, AllButTheGravityFlipBallWinAtTheLevelEndMarker) {
  const struct {
    int form;
    bool wins;
  } cases[] = {{O_ANTI_JUMP, true}, {O_JECTPACK, true}, {O_UFO, true},
               {O__BACKING_BALL, false}, {O_WAVE, true}, {O_NAVE, true}};
  engine.enable_log(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    Instance& form = make(c.form, 500, 800);
    const InstanceId id = form.id;
    Instance& marker = meet(O_FINAL_LEVEL, form);
    const std::size_t winners = log_events(engine, "sound_play").size();
    frames();
    ASSERT_TRUE(alive(id));  // changed in place, never destroyed
    EXPECT_EQ(form.kind, c.wins ? O_PLAYER_FINAL : c.form);
    EXPECT_EQ(log_events(engine, "sound_play").size(), winners + (c.wins ? 1 : 0));
    engine.destroy(form);
    engine.destroy(marker);
    frames();
  }
}

// Falling out through the bottom, or flying out through the top, ends nothing: the form keeps
// moving under its own rule.
TEST_F(AirForms, LeavingTheRoomNeitherKillsNorStopsThem) {
  for (int kind : kAirForms) {
    SCOPED_TRACE(kind);
    Instance& form = make(kind, 500, engine.room_height() + 200);
    const InstanceId id = form.id;
    frames(2);
    const double y = form.y;
    frames(5);
    ASSERT_TRUE(alive(id));
    EXPECT_GT(form.y, y);
    engine.destroy(form);
  }
}

// Where each frame's trail pieces stand tells the phase that dropped them: at the begin step or
// the step the form has not moved yet and the piece then scrolls with this frame's world motion;
// at the end step the piece stands where the form ended, not moved yet.
TEST_F(AirForms, EachDropsItsTrailInItsOwnPhases) {
  enum Drop { BeforeTheMove, AfterTheMove };
  const struct {
    int form;
    std::vector<Drop> pieces;
  } cases[] = {{O_ANTI_JUMP, {AfterTheMove}},     {O_JECTPACK, {AfterTheMove}},
               {O_UFO, {AfterTheMove}},           {O__BACKING_BALL, {AfterTheMove}},
               {O_WAVE, {BeforeTheMove, AfterTheMove}}, {O_NAVE, {BeforeTheMove}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    Instance& form = make(c.form, 500, 800);
    frames(3);  // moving by now
    for (Instance* piece : engine.instances(O_Estela_Wave)) engine.destroy(*piece);
    const double y_before = form.y;
    frames();
    ASSERT_NE(form.y, y_before);
    std::vector<Drop> pieces;
    for (const Instance* piece : engine.instances(O_Estela_Wave)) {
      if (piece->y == form.y && piece->x == form.x) pieces.push_back(AfterTheMove);
      else if (piece->y == y_before && piece->x == form.x - kScroll) pieces.push_back(BeforeTheMove);
    }
    EXPECT_EQ(pieces.size(), engine.instances(O_Estela_Wave).size()) << "a piece elsewhere";
    EXPECT_EQ(pieces, c.pieces);
    engine.destroy(form);
    for (Instance* piece : engine.instances(O_Estela_Wave)) engine.destroy(*piece);
  }
}

enum class Moment { AtCreation, AfterOneAnimation };

struct LookCase {
  const char* name;
  int form;
  int grav;
  int look;  // the form's `player` slot
  Moment moment;
  const char* sprite;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class FormLooks : public FormWorld, public ::testing::WithParamInterface<LookCase> {};

TEST_P(FormLooks, ShowTheChosenLookOfTheirFamily) {
  const LookCase& c = GetParam();
  gs().grav[0] = c.grav;
  gs().player[form_row(c.form).look_slot] = c.look;
  Instance& form = make(c.form, 500, 800);
  if (c.moment == Moment::AfterOneAnimation) frames(engine.sprite(form.sprite).frames);
  EXPECT_STREQ(sprite_name(form), c.sprite);
  EXPECT_EQ(form.image_speed, 1);
}

using enum Moment;
INSTANTIATE_TEST_SUITE_P(
    AirForms, FormLooks,
    ::testing::Values(
        // Chosen once at creation from one family, whatever the sense.
        LookCase{"AntiJump", O_ANTI_JUMP, 1, 3, AtCreation, "S_PLAYER_02_3"},
        LookCase{"AntiJumpLookOutOfRange", O_ANTI_JUMP, 0, 6, AtCreation, "S_PLAYER_02_1"},
        LookCase{"Jectpack", O_JECTPACK, 2, 5, AtCreation, "S_PLAYER_03_5"},
        LookCase{"BackingBall", O__BACKING_BALL, 1, 4, AfterOneAnimation, "S_PLAYER_05_4"},
        // The UFO and the ship show their kind's picture until their first animation ends.
        LookCase{"UfoAtCreation", O_UFO, 0, 3, AtCreation, "S_UFO_1"},
        LookCase{"Ufo", O_UFO, 0, 3, AfterOneAnimation, "S_UFO_3"},
        LookCase{"UfoInverted", O_UFO, 1, 4, AfterOneAnimation, "S_ANIUFO_4"},
        LookCase{"UfoHeldKeepsItsPicture", O_UFO, 2, 4, AfterOneAnimation, "S_UFO_1"},
        LookCase{"NaveAtCreation", O_NAVE, 1, 2, AtCreation, "S_NAVE_1"},
        LookCase{"Nave", O_NAVE, 0, 2, AfterOneAnimation, "S_NAVE_2"},
        LookCase{"NaveInverted", O_NAVE, 1, 2, AfterOneAnimation, "S_ANTINAVE_2"},
        LookCase{"NaveHeldKeepsItsPicture", O_NAVE, 2, 2, AfterOneAnimation, "S_NAVE_1"},
        // The wave: descending toward 270, ascending toward 90, set with its course.
        LookCase{"Wave", O_WAVE, 0, 1, AtCreation, "S_WAVE"},
        LookCase{"WaveUp", O_WAVE, 1, 3, AtCreation, "S_ANTIWAVE_3"},
        LookCase{"WaveHeldKeepsItsPicture", O_WAVE, 2, 3, AtCreation, "S_WAVE"},
        LookCase{"WaveKeepsItThroughItsAnimation", O_WAVE, 0, 5, AfterOneAnimation, "S_WAVE_5"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each chosen once at creation from one family; only the spider has a family for the floor above,
// and under held gravity it keeps its kind's picture.
INSTANTIATE_TEST_SUITE_P(
    UniqueForms, FormLooks,
    ::testing::Values(
        LookCase{"Estrella", O_ESTRELLA, 1, 3, AtCreation, "S_PLAYER_06_3"},
        LookCase{"EstrellaLookOutOfRange", O_ESTRELLA, 0, 0, AtCreation, "S_PLAYER_06_1"},
        LookCase{"PlayerSeven", O_PLAYER_07, 1, 4, AfterOneAnimation, "S_PLAYER_07_4"},
        LookCase{"Spider", O_SPIDER, 0, 2, AtCreation, "S_SPIDER_2"},
        LookCase{"SpiderInverted", O_SPIDER, 1, 2, AtCreation, "S_ANTISPIDER_2"},
        LookCase{"SpiderHeldKeepsItsPicture", O_SPIDER, 2, 4, AtCreation, "S_SPIDER_1"},
        LookCase{"SpiderLookOutOfRange", O_SPIDER, 1, 9, AtCreation, "S_SPIDER_1"},
        LookCase{"Shooter", O_OJO_DEL_MILENIO, 1, 5, AtCreation, "S_PLAYER_04_5"},
        LookCase{"TapForm", O_CITUS, 2, 3, AtCreation, "S_PLAYER_08_X3"},
        LookCase{"TapFormLookOutOfRange", O_CITUS, 0, 6, AtCreation, "S_PLAYER_08_X1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the two-lane form wins; the other four pass the marker and play on. The forms that put
// themselves in place do so before the marker comes.
TEST_F(AirForms, OfTheUniqueFormsOnlyTheTwoLaneFormWinsAtTheLevelEndMarker) {
  const struct {
    int form;
    bool wins;
  } cases[] = {{O_ESTRELLA, false}, {O_SPIDER, false}, {O_PLAYER_07, true},
               {O_OJO_DEL_MILENIO, false}, {O_CITUS, false}};
  engine.enable_log(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    Instance& form = make(c.form, 500, 800);
    const InstanceId id = form.id;
    frames();
    Instance& marker = meet(O_FINAL_LEVEL, form);
    const std::size_t questions = log_events(engine, "question").size();
    frames();
    ASSERT_TRUE(alive(id));
    EXPECT_EQ(form.kind, c.wins ? O_PLAYER_FINAL : c.form);
    EXPECT_EQ(log_events(engine, "question").size(), questions + (c.wins ? 1 : 0));
    frames(5);
    EXPECT_TRUE(alive(id));
    EXPECT_EQ(engine.count(O_MUERTE), 0);
    engine.destroy(form);
    engine.destroy(marker);
    frames();
  }
}

}  // namespace
}  // namespace ritmo::test
