// The eraser: the kinds it destroys on contact and the kinds it spares.
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "world/eraser.h"

namespace ritmo::test {
namespace {

// Puts an eraser in small rooms, runs a counted number of frames and checks what is left. The list
// is tested from two sides: its total size here, then kind by kind through erased(), which builds
// a new world per call so that no case affects the next. The later tests follow what a removal
// sets off and when in the frame it happens. Both ends of a range belong to it, hence the + 1 in
// the sum.
TEST(Eraser, ListsOneHundredAndTwentyOneKinds) {
  int kinds = 0;
  for (const NumberRange& r : erased_kinds()) kinds += r.last - r.first + 1;
  EXPECT_EQ(kinds, 121);
}

// Whether the eraser destroys an instance of the kind that stands on it in the room's first frame.
bool erased(int kind) {
  LevelWorld w;
  w.add_room("R_LEVEL", {at(O_DESTRUCTOR_, 480, 270), at(kind, 480, 270)});
  w.start("R_LEVEL");
  // The id is taken before the frame runs, since a pointer to an erased instance could not be
  // asked afterwards.
  const InstanceId id = w.engine.instances(kind).at(0)->id;
  w.run(1);
  return w.engine.find(id) == nullptr;
}

TEST(Eraser, DestroysTheListedKindsAndSparesTheOthers) {
  // Boundaries of every run of the list, the kinds between them, and the kinds of the world.
  struct Case {
    int kind;
    bool erased;
  };
  // Read as runs, the true entries give 15, 22-46, 50, 53, 56-67, 71, 76, 78-86, 90-92, 188-196,
  // 199-219, 231-233, 235-249 and 251-269. Their sizes add up to the 121 of the test above, so a
  // change to a run touches both tests.
  const Case cases[] = {
      {15, true},   {16, false},  {17, false},  {18, false},  {19, false},  {20, false},
      {22, true},   {29, true},   {36, true},   {37, true},   {46, true},   {47, false},
      {49, false},  {50, true},   {51, false},  {52, false},  {53, true},   {54, false},
      {55, false},  {56, true},   {67, true},   {68, false},  {70, false},  {71, true},
      {72, false},  {75, false},  {76, true},   {77, false},  {78, true},   {86, true},
      {87, false},  {89, false},  {90, true},   {92, true},   {93, false},  {106, false},
      {107, false}, {123, false}, {170, false}, {178, false}, {179, false}, {180, false},
      {187, false}, {188, true},  {196, true},  {197, false}, {198, false}, {199, true},
      {218, true},  {219, true},  {220, false}, {230, false}, {231, true},  {233, true},
      {234, false}, {235, true},  {249, true},  {250, false}, {251, true},  {257, true},
      {269, true},  {270, false}, {287, false}, {288, false}, {293, false}, {294, false},
      {295, false}, {300, false}, {306, false}, {309, false}, {310, false}, {312, false},
      {313, false}, {315, false}, {318, false}, {322, false}, {324, false}, {700, false},
      {702, false}, {712, false}, {713, false},
  };
  for (const Case& c : cases) EXPECT_EQ(erased(c.kind), c.erased) << "kind " << c.kind;
}

}  // namespace
}  // namespace ritmo::test

namespace ritmo::test {
namespace {

TEST(Eraser, AFormOnTheEraserIsUntouchedAndTheEraserStays) {
  LevelWorld w;
  w.stand_in(O_BALL);
  w.add_room("R_LEVEL", {at(O_DESTRUCTOR_, 250, 270), at(O_BALL, 250, 270)});
  w.start("R_LEVEL");
  w.run(5);
  EXPECT_EQ(w.engine.count(O_BALL), 1);
  EXPECT_EQ(w.engine.count(O_DESTRUCTOR_), 1);
  EXPECT_DOUBLE_EQ(w.one(O_DESTRUCTOR_)->x, 250);  // it does not scroll
}

TEST(Eraser, APortalLeavesItsEffectWhereItTouchedAndTheTapPortalLeavesNone) {
  for (int portal : {O_PLAYER_C_FIRST, O_PLAYER_C_08}) {
    LevelWorld w;
    w.add_room("R_LEVEL", {at(O_DESTRUCTOR_, 400, 270), at(portal, 500, 270)});
    w.start("R_LEVEL");
    w.run(3);  // 485, 470, then 455, where it first overlaps the eraser
    ASSERT_EQ(w.engine.count(portal), 0);
    if (portal == O_PLAYER_C_08) {
      EXPECT_EQ(w.engine.count(O_EFECTO_PORTAL), 0);
    } else {
      ASSERT_EQ(w.engine.count(O_EFECTO_PORTAL), 1);
      // Three steps of 15 from 500; the effect has not scrolled in the frame that made it.
      EXPECT_DOUBLE_EQ(w.one(O_EFECTO_PORTAL)->x, 455);
    }
  }
}

TEST(Eraser, HazardAndItsCompanionAreBothErased) {
  LevelWorld w;
  w.add_room("R_LEVEL", {at(O_DESTRUCTOR_, 480, 270), at(O_ENEMIGO_14, 480, 270), at(47, 480, 270)});
  w.start("R_LEVEL");
  // The room places no companion, so the hazard has made it by the time the level has started.
  ASSERT_EQ(w.engine.count(O_ADORNO_ENEMIGO), 1);
  w.run(1);
  EXPECT_EQ(w.engine.count(O_ENEMIGO_14), 0);
  EXPECT_EQ(w.engine.count(O_ADORNO_ENEMIGO), 0);
  EXPECT_EQ(w.engine.count(47), 1);
}

TEST(Eraser, ATrailPieceDroppedOnItIsDrawnOnceThenErased) {
  LevelWorld w;
  w.stand_in(O_BALL).end_step = [](Engine& e, Instance& self) {
    // End step comes after the collisions, so the eraser meets the piece one frame later and the
    // draw in between still shows it. Dropping one piece per frame would keep the last count above
    // zero.
    if (e.frame() == 0) e.create(O_Estela_Wave, self.x, self.y, 18, 180);
  };
  w.add_room("R_LEVEL", {at(O_DESTRUCTOR_, 250, 270), at(O_BALL, 250, 270)});
  w.start("R_LEVEL");
  w.engine.set_drawing(true);
  w.run(1);
  int drawn = 0;
  for (const DrawItem& d : w.engine.draw_list()) drawn += d.sprite == w.sprite("S_ESTELA");
  EXPECT_EQ(drawn, 1);
  w.run(1);
  EXPECT_EQ(w.engine.count(O_Estela_Wave), 0);
}

}  // namespace
}  // namespace ritmo::test
