// World speed and theme tables, the scrolling rule, the trail piece, O_PISO_30 and O_TEMA_BLANCO.
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "state/tables.h"
#include "world/shared_behaviours.h"

namespace ritmo::test {
namespace {

TEST(WorldTables, SpeedOfEachStepAndNoneOutside) {
  const std::pair<int, double> rows[] = {{0, 10}, {1, 15}, {2, 20}, {3, 25}, {4, 30}, {5, 35}, {6, 40}};
  for (auto [step, speed] : rows) EXPECT_EQ(WorldSpeedTable(step), speed) << step;
  EXPECT_FALSE(WorldSpeedTable(-1));
  EXPECT_FALSE(WorldSpeedTable(7));
}

TEST(WorldTables, ThemeColourOfEachThemeFromItsRedGreenBlue) {
  struct Row {
    int tema, r, g, b;
  };
  const Row rows[] = {{0, 255, 255, 255}, {1, 128, 0, 64},    {2, 255, 128, 0},  {3, 255, 0, 0},
                      {4, 128, 64, 64},   {5, 0, 255, 255},   {6, 0, 0, 255},    {7, 0, 255, 0},
                      {8, 0, 255, 128},   {9, 255, 255, 0},   {10, 128, 128, 0}, {11, 255, 0, 255},
                      {12, 128, 0, 128},  {13, 128, 128, 255}, {14, 89, 89, 89}, {15, 0, 0, 0}};
  for (const Row& row : rows) EXPECT_EQ(ThemeColourTable(row.tema), row.r | row.g << 8 | row.b << 16) << row.tema;
  EXPECT_FALSE(ThemeColourTable(-1));
  EXPECT_FALSE(ThemeColourTable(16));
}

// Every element kind without behaviour of its own, as the scrolling rule lists them.
std::vector<int> rule_kinds() {
  std::vector<int> kinds = {29};
  const int own[] = {37, 38, 40, 43, 50, 58, 76};
  for (int n = 37; n <= 76; ++n)
    if (std::find(std::begin(own), std::end(own), n) == std::end(own)) kinds.push_back(n);
  for (int n = 77; n <= 105; ++n) kinds.push_back(n);
  for (int n = 108; n <= 178; ++n) kinds.push_back(n);
  for (int n = 181; n <= 187; ++n) kinds.push_back(n);
  for (int n = 188; n <= 287; ++n)
    if (n != O_EFECTO_PORTAL) kinds.push_back(n);
  for (int n = 288; n <= 306; ++n)
    if (n != ORBE_NEGRO) kinds.push_back(n);
  return kinds;
}

TEST(ScrollingRule, EveryKindWithoutBehaviourMovesAtTheWorldSpeedFromTheNextStep) {
  LevelWorld w;
  std::vector<Placement> placed;
  for (int n : rule_kinds()) placed.push_back(at(n, 2000, 270));
  w.add_room("R_TEST", placed, 4000);
  w.start("R_TEST");
  w.run(1);
  for (Instance* i : w.engine.instances()) EXPECT_DOUBLE_EQ(i->x, 1985) << w.engine.kind_of(*i).name;
  ASSERT_EQ(w.engine.instance_count(), static_cast<int>(placed.size()));

  w.gs().velocidad[0] = 6;
  w.run(1);
  for (Instance* i : w.engine.instances()) EXPECT_DOUBLE_EQ(i->x, 1945) << w.engine.kind_of(*i).name;

  // Outside the table the motion is left as it was.
  w.gs().velocidad[0] = 9;
  w.run(1);
  for (Instance* i : w.engine.instances()) EXPECT_DOUBLE_EQ(i->x, 1905) << w.engine.kind_of(*i).name;
}

TEST(ScrollingRule, PlacedElementStandsStillWhileTheSpeedIsOutsideTheTable) {
  LevelWorld w;
  w.add_room("R_TEST", {at(O_PISO_01, 500, 300)});
  w.start("R_TEST");
  w.gs().velocidad[0] = -1;
  w.run(3);
  EXPECT_DOUBLE_EQ(w.one(O_PISO_01)->x, 500);
}

// A stand-in form that sets the level values on contact, as the forms' reactions do.
void react_to_value_triggers(LevelWorld& w) {
  Kind& form = w.stand_in(O_BALL);
  form.on_collision(181, 187, [](Engine& e, Instance&, Instance& t) { game_state(e).velocidad[0] = t.kind - 181; });
  form.on_collision(107, 122, [](Engine& e, Instance&, Instance& t) { game_state(e).tema[0] = t.kind - 107; });
}

TEST(ScrollingRule, SpeedTriggerTakesEffectAtTheNextFramesStep) {
  LevelWorld w;
  react_to_value_triggers(w);
  w.add_room("R_TEST", {at(O_BALL, 250, 270), at(O_VELOCIDAD_6, 280, 270), at(O_PISO_01, 800, 400)});
  w.start("R_TEST");
  w.run(1);  // the contact comes after this frame's motion
  EXPECT_EQ(w.gs().velocidad[0], 6);
  EXPECT_DOUBLE_EQ(w.one(O_PISO_01)->x, 785);
  w.run(1);
  EXPECT_DOUBLE_EQ(w.one(O_PISO_01)->x, 745);
}

TEST(ThemeTint, ThemeTriggerRecoloursFromTheNextBeginStep) {
  LevelWorld w;
  react_to_value_triggers(w);
  w.add_room("R_TEST", {at(O_BALL, 250, 270), at(O_TEMA_BLANCO + 13, 270, 270), at(O_PISO_30, 600, 400)});
  w.start("R_TEST");
  w.engine.set_drawing(true);
  w.run(1);
  EXPECT_EQ(w.gs().tema[0], 13);
  EXPECT_EQ(w.one(O_PISO_30)->image_blend, 16777215);  // this frame is drawn in the old colour
  w.run(1);
  EXPECT_EQ(w.one(O_PISO_30)->image_blend, 128 | 128 << 8 | 255 << 16);
  EXPECT_DOUBLE_EQ(w.one(O_PISO_30)->image_alpha, 1);
}

TEST(ThemeTint, ThemeOutsideTheTableLeavesTheColour) {
  // A level piece and an element, each tinted by one theme and then given a value past the table.
  const struct {
    int kind;
    int tema, outside;
    int blend;  // the first theme's colour
  } cases[] = {
      {O_PISO_30, 3, 16, 255},
      {O_ENEMIGO_07, 12, 99, 8388736},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    LevelWorld w;
    w.add_room("R_TEST", {at(c.kind, 600, 270)});
    w.start("R_TEST");
    w.gs().tema[0] = c.tema;
    w.run(1);
    w.gs().tema[0] = c.outside;
    w.run(2);
    EXPECT_EQ(w.one(c.kind)->image_blend, c.blend);
  }
}

TEST(LevelPieces, BlockThirtyNeverMovesAndWhiteThemeTriggerScrollsOnOutsideTheRoom) {
  LevelWorld w;
  w.add_room("R_TEST", {at(O_PISO_30, 600, 400), at(O_TEMA_BLANCO, 40, 270)});
  w.start("R_TEST");
  w.run(10);
  EXPECT_DOUBLE_EQ(w.one(O_PISO_30)->x, 600);
  ASSERT_NE(w.one(O_TEMA_BLANCO), nullptr);  // wholly outside after a few frames, still there
  EXPECT_DOUBLE_EQ(w.one(O_TEMA_BLANCO)->x, 40 - 150);
}

// A stand-in form that drops a trail piece at its end step, as the forms do.
TEST(TrailPiece, DrawnBlackOnceThenThemedAndMovingAtTheWorldSpeed) {
  LevelWorld w;
  w.stand_in(O_BALL).end_step = [](Engine& e, Instance& self) {
    if (e.count(O_Estela_Wave) == 0) e.create(O_Estela_Wave, self.x, self.y, 18, 180);
  };
  w.add_room("R_TEST", {at(O_BALL, 250, 270)});
  w.start("R_TEST");
  w.gs().tema[0] = 3;
  w.engine.set_drawing(true);
  w.run(1);
  Instance* trail = w.one(O_Estela_Wave);
  ASSERT_NE(trail, nullptr);
  bool drawn_black = false;
  for (const DrawItem& d : w.engine.draw_list())
    if (d.sprite == w.sprite("S_ESTELA")) drawn_black = d.blend == 0;
  EXPECT_TRUE(drawn_black);
  w.run(1);
  EXPECT_EQ(trail->image_blend, 255);
  EXPECT_DOUBLE_EQ(trail->x, 250 - 15);  // never at 18
}

TEST(TrailPiece, EndsOnTheGoalPointAndOutsideTheRoom) {
  LevelWorld w;
  w.add_room("R_TEST", {at(O_PARTICULA_01, 0, 0), at(O_Estela_Wave, 910, 250), at(O_Estela_Wave, 20, 100)});
  w.start("R_TEST");
  w.run(1);  // one meets the goal point at (900, 250), the other passes the left edge
  EXPECT_EQ(w.engine.count(O_Estela_Wave), 1);
  w.run(1);
  EXPECT_EQ(w.engine.count(O_Estela_Wave), 0);
}

TEST(SharedBehaviours, RemovedOutsideTheRoomOrNotByKind) {
  struct Case {
    int kind;
    bool removed;
  };
  const Case cases[] = {
      {O_PLAYER_C_FIRST, true}, {O_PLAYER_C_08, false}, {O_ENEMIGO_01, true}, {O_ENEMIGO_40, true},
      {39, false},  // O_ENEMIGO_03: no behaviour of its own
      {O_PISO_01, false},       {O_DECO_03, true},      {O_LOL_10_new, true}, {ORBE_NEGRO, true},
      {ORBE_AMARILLO, true},    {O_MINIS, true},        {O_RAYO, false},      {O_ROTA_CONTINUA, false},
      {O_TEMA_BLANCO, false},   {O_FINAL_LEVEL, false}, {O_ADORNO_ENEMIGO, false},
  };
  for (const Case& c : cases) {
    LevelWorld w;
    w.add_room("R_TEST", {at(c.kind, -500, 270)});
    w.start("R_TEST");
    w.run(1);
    EXPECT_EQ(w.engine.count(c.kind) == 0, c.removed) << w.engine.kind(c.kind).name;
  }
}

}  // namespace
}  // namespace ritmo::test
