// The form table as the rest of the game reads it: which portal creates which form, the slots the
// looks are read from, and the trail that each playing form drops.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "form_world.h"
#include "forms/form_table.h"

namespace ritmo {
void PrintTo(const FormRow& row, std::ostream* os) { *os << "form " << row.number; }
}  // namespace ritmo

namespace ritmo::test {
namespace {

TEST(FormTable, EachPortalCreatesOneFormAndEachFormButTheFlyingRobotHasOnePortal) {
  std::map<int, int> form_of_portal;
  for (const FormRow& row : form_table()) {
    SCOPED_TRACE(row.number);
    if (row.number == O_ROBOT_VUELA) {
      EXPECT_EQ(row.portal, -1);
      continue;
    }
    EXPECT_TRUE(form_of_portal.emplace(row.portal, row.number).second) << "portal twice";
  }
  ASSERT_EQ(form_of_portal.size(), 15u);
  EXPECT_EQ(form_of_portal.begin()->first, O_PLAYER_C_FIRST);
  EXPECT_EQ(form_of_portal.rbegin()->first, O_PLAYER_C_LAST);
  for (auto [portal, form] : form_of_portal) EXPECT_EQ(portal_target(portal), form) << portal;
  for (int other : {int{O_ROBOT_VUELA}, int{O_ENEMIGO_01}, -1})
    EXPECT_EQ(portal_target(other), -1) << other;
}

// The skin editor's rule: form n reads `player` slot n + 1; the flying robot shares the robot's.
TEST(FormTable, EachFormReadsTheSlotAfterItsNumberAndTheFlyingRobotTheRobots) {
  for (const FormRow& row : form_table()) {
    const int expected = row.number == O_ROBOT_VUELA ? O_ROBOT + 1 : row.number + 1;
    EXPECT_EQ(row.look_slot, expected) << row.number;
  }
}

int pieces_per_frame(TrailPhase phase) {
  switch (phase) {
    case TrailPhase::None: return 0;
    case TrailPhase::BeginStep:
    case TrailPhase::Step:
    case TrailPhase::EndStep: return 1;
    case TrailPhase::StepAndEndStep: return 2;
  }
  return -1;
}

class PlayingForm : public FormWorld, public ::testing::WithParamInterface<FormRow> {};

// Its own handlers may stand in the trail's phase; the trail must still come every frame.
TEST_P(PlayingForm, DropsItsTrailEveryFrameWhileItMoves) {
  const FormRow& row = GetParam();
  make(row.number, 500, 300);
  for (int frame = 1; frame <= 3; ++frame) {
    frames();
    EXPECT_EQ(static_cast<int>(engine.instances(O_Estela_Wave).size()),
              frame * pieces_per_frame(row.trail))
        << "frame " << frame;
  }
}

// A piece is made at 18 and must take the world's speed before it first moves, whichever phase
// dropped it: every piece stands a whole number of world-speed moves left of the form's column.
TEST_P(PlayingForm, NoTrailPieceEverMovesAtItsCreationSpeed) {
  const FormRow& row = GetParam();
  gs().velocidad[0] = 3;  // 25 a frame
  Instance& form = make(row.number, 500, 300);
  const double column = form.x;
  for (int frame = 1; frame <= 4; ++frame) {
    frames();
    for (const Instance* piece : engine.instances(O_Estela_Wave)) {
      const double moves = (column - piece->x) / 25;
      EXPECT_NEAR(moves, std::round(moves), 1e-9) << "frame " << frame << " x " << piece->x;
    }
  }
}

std::vector<FormRow> playing_forms() {
  std::vector<FormRow> rows;
  for (const FormRow& row : form_table())
    if (row.behaviour) rows.push_back(row);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Forms, PlayingForm, ::testing::ValuesIn(playing_forms()),
                         [](const auto& info) { return std::to_string(info.param.number); });

}  // namespace
}  // namespace ritmo::test
