// A block that scrolls into the side of a form resting on a scrolling floor kills the forms that
// land (the ball, the robot, the gravity ball and the double-jumper), whatever the wall's kind
// beside the floor's and whichever of the two was made first: the form lands on the floor it sank
// into before it meets the wall that came into it, and the wall then meets a form at rest.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "form_world.h"

namespace ritmo::test {
namespace {

constexpr int kFloorKind = O_PISO_FIRST + 9;  // O_PISO_10

struct WallCase {
  int form;
  const char* form_name;
  int wall;  // kind of the wall block
  const char* wall_order;  // below, equal to or above the floor's kind
  bool wall_first;  // made before the floor
};

void PrintTo(const WallCase& c, std::ostream* os) {
  *os << c.form_name << " wall " << c.wall_order << (c.wall_first ? " made first" : " made last");
}

std::vector<WallCase> wall_cases() {
  const struct {
    int kind;
    const char* name;
  } forms[] = {{O_BALL, "Ball"}, {O_ROBOT, "Robot"}, {O_BALL_GRAVITY, "GravityBall"},
               {O_BALL_DOBLE, "DoubleJumper"}};
  const struct {
    int kind;
    const char* name;
  } walls[] = {{O_PISO_FIRST, "Below"}, {kFloorKind, "Equal"}, {O_PISO_FIRST + 19, "Above"}};
  std::vector<WallCase> cases;
  for (const auto& f : forms)
    for (const auto& w : walls)
      for (bool first : {true, false}) cases.push_back({f.kind, f.name, w.kind, w.name, first});
  return cases;
}

class WallIntoARestingForm : public FormWorld, public ::testing::WithParamInterface<WallCase> {
 protected:
  // A long scrolling floor with its top at y = kTop.
  Instance& scrolling_floor() {
    Instance& floor = make(kFloorKind, 0, kTop);
    floor.image_xscale = 40;
    floor.y += kTop - box(floor).min_y;
    return floor;
  }
  static constexpr double kTop = 1200;
};

TEST_P(WallIntoARestingForm, Kills) {
  const WallCase& c = GetParam();
  Instance* wall = c.wall_first ? &make(c.wall, 3000, 100) : nullptr;
  const Instance& floor = scrolling_floor();
  Instance& form = make(c.form, 500, 0);
  rest_on(form, floor);
  form.y -= 3;
  frames(3);  // fallen onto the floor, and resting there
  const InstanceId form_id = form.id;
  ASSERT_TRUE(alive(form_id));
  ASSERT_NEAR(bottom(form), kTop, 1);
  ASSERT_EQ(engine.count(O_MUERTE), 0);
  if (!wall) wall = &make(c.wall, 3000, 100);
  // Standing on the floor, 5 pixels to the form's right: this frame's scroll carries it in.
  wall->x += box(form).max_x + 5 - box(*wall).min_x;
  wall->y += kTop - box(*wall).max_y;
  frames();
  EXPECT_FALSE(alive(form_id));
  EXPECT_EQ(engine.count(O_MUERTE), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, WallIntoARestingForm, ::testing::ValuesIn(wall_cases()),
                         [](const auto& info) {
                           const WallCase& c = info.param;
                           return std::string(c.form_name) + "Wall" + c.wall_order +
                                  (c.wall_first ? "MadeFirst" : "MadeLast");
                         });

}  // namespace
}  // namespace ritmo::test
