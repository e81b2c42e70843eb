// What the ground forms share, as tables over the forms.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "form_world.h"

namespace ritmo::test {
namespace {

struct FormCase {
  const char* name;
  int form;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class PressInTheAir : public FormWorld, public ::testing::WithParamInterface<FormCase> {};

// The button acts only on a form that stands: in the air it neither jumps, flips the gravity
// sense nor lifts off, and the pull goes on.
TEST_P(PressInTheAir, GivesNoJumpNoFlipAndNoLiftOff) {
  const int kind = GetParam().form;
  Instance& form = make(kind, 500, 300);
  frames();
  press();
  frames(3);
  EXPECT_EQ(form.kind, kind);
  EXPECT_EQ(gs().grav[0], 0);
  EXPECT_NEAR(form.vspeed, 4.2 * 4, 1e-9);  // four frames of the pull
}

INSTANTIATE_TEST_SUITE_P(GroundForms, PressInTheAir,
                         ::testing::Values(FormCase{"Ball", O_BALL},
                                           FormCase{"GravityBall", O_BALL_GRAVITY},
                                           FormCase{"Robot", O_ROBOT}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ritmo::test
