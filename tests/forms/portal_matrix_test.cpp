// Every playing form on every form portal, through the real reactions: the form the portal names,
// where it is made and where it then stands, what the portal leaves, and that the new form plays
// on for a second. The table grows with the forms that play.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "form_world.h"
#include "forms/form_table.h"

namespace ritmo::test {
namespace {

struct Cell {
  int form, portal;
};

void PrintTo(const Cell& c, std::ostream* os) {
  *os << "form " << c.form << " on portal " << c.portal;
}

bool plays(int form) { return form_row(form).behaviour != nullptr; }

// The ways a portal can leave a form.
enum class Outcome {
  Passes,        // the portal into its own kind: nothing happens
  TurnsInPlace,  // this very instance becomes the new form
  NewForm,       // a new form is made, the old one and the portal destroyed
};

Outcome outcome(const Cell& c) {
  const int target = portal_target(c.portal);
  if (target == c.form && c.portal != O_PLAYER_C_08) return Outcome::Passes;
  if (c.form == O_SPIDER && (target == O_BALL || target == O_ROBOT)) return Outcome::TurnsInPlace;
  return Outcome::NewForm;
}

class PortalMatrix : public FormWorld, public ::testing::WithParamInterface<Cell> {
 protected:
  // Floors that stay put under the form's resting place and under the places the lane form and
  // the tap form put themselves.
  void lay_safe_floors() {
    for (double x = 380; x <= 620; x += 60) floor_at(x, 1200);
    floor_at(250, 152);
    floor_at(250, 280);
  }
};

TEST_P(PortalMatrix, TheFormThePortalNamesPlaysOnWhereItShould) {
  const Cell& c = GetParam();
  const int target = portal_target(c.portal);
  lay_safe_floors();
  // Made in the air above the floor, so that a form larger than the old one is not made inside
  // the floor; it lands there later.
  Instance& form = make(c.form, 500, 1000);
  const InstanceId form_id = form.id;
  frames();  // settles: some forms put themselves in place at their first step
  ASSERT_TRUE(alive(form_id));

  // Where the new form is made: the old form still stands where the reaction met it.
  std::optional<Vec2> made_at, old_at;
  Kind& kind = engine.kind(target);
  const Handler real_create = kind.create;
  kind.create = [&](Engine& e, Instance& self) {
    made_at = Vec2{self.x, self.y};
    if (const Instance* old = e.find(form_id)) old_at = Vec2{old->x, old->y};
    if (real_create) real_create(e, self);
  };
  Instance& portal = meet(c.portal, form);
  const InstanceId portal_id = portal.id;
  const double portal_x = portal.x - kScroll;
  frames();
  kind.create = real_create;

  InstanceId now_id = form_id;
  switch (outcome(c)) {
    case Outcome::Passes:
      EXPECT_TRUE(alive(form_id));
      EXPECT_EQ(form.kind, c.form);
      EXPECT_TRUE(alive(portal_id));
      EXPECT_FALSE(made_at);
      break;
    case Outcome::TurnsInPlace:
      ASSERT_TRUE(alive(form_id));
      EXPECT_EQ(form.kind, target);
      EXPECT_FALSE(alive(portal_id));
      EXPECT_FALSE(made_at);  // no creation runs
      break;
    case Outcome::NewForm: {
      EXPECT_FALSE(alive(form_id));
      EXPECT_FALSE(alive(portal_id));
      Instance* made = only(target);
      ASSERT_NE(made, nullptr);
      ASSERT_TRUE(made_at && old_at);
      now_id = made->id;
      if (c.portal == O_PLAYER_C_08) {
        EXPECT_EQ(made_at->x, 250);
        EXPECT_EQ(made_at->y, 250);
      } else {
        EXPECT_EQ(made_at->x, old_at->x);
        EXPECT_EQ(made_at->y, old_at->y);
      }
      if (target == O_OJO_DEL_MILENIO) {  // it moves to its own place when made
        EXPECT_EQ(made->x, 250);
        EXPECT_EQ(made->y, 244);
      }
      if (target == O_PLAYER_07) {
        EXPECT_EQ(gs().grav[0], 0);
      }
      if (target == O_WAVE) {
        EXPECT_GT(made->speed(), 0) << "the wave moves from its first frame";
      }
      break;
    }
  }
  const bool effect = outcome(c) != Outcome::Passes && c.portal != O_PLAYER_C_08;
  ASSERT_EQ(engine.count(O_EFECTO_PORTAL), effect ? 1 : 0);
  if (effect) {
    EXPECT_EQ(engine.first(O_EFECTO_PORTAL)->x, portal_x);
  }

  for (int f = 0; f < 30; ++f) frames();
  const Instance* now = engine.find(now_id);
  ASSERT_NE(now, nullptr) << "gone within 30 frames";
  EXPECT_TRUE(plays(now->kind));
  EXPECT_EQ(engine.count(O_MUERTE), 0);
}

std::vector<Cell> playing_cells() {
  std::vector<Cell> cells;
  for (const FormRow& row : form_table()) {
    if (!plays(row.number)) continue;
    for (int portal = O_PLAYER_C_FIRST; portal <= O_PLAYER_C_LAST; ++portal)
      if (plays(portal_target(portal))) cells.push_back({row.number, portal});
  }
  return cells;
}

INSTANTIATE_TEST_SUITE_P(Forms, PortalMatrix, ::testing::ValuesIn(playing_cells()),
                         [](const auto& info) {
                           return "Form" + std::to_string(info.param.form) + "Portal" +
                                  std::to_string(info.param.portal);
                         });

// All sixteen forms play, so the matrix is whole: 16 forms by 15 portals.
TEST(PortalMatrixSize, EveryFormOnEveryPortal) {
  EXPECT_EQ(playing_cells().size(), 16u * 15u);
}

}  // namespace
}  // namespace ritmo::test
