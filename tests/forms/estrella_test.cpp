// The star O_ESTRELLA, frame by frame: its steps toward the pointer's height, the step a block
// refuses, and its death on any block.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "form_world.h"

namespace ritmo::test {
namespace {

struct StepCase {
  const char* name;
  double x, y;       // where the star stands
  double pointer_y;  // the pointer's x lies far off the column: only its height counts
  bool held;
  int grav;
  std::vector<std::pair<double, double>> after;  // the star's place after each frame
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class EstrellaSteps : public FormWorld, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EstrellaSteps, AtMostFiftyPixelsPerHeldFrameNeverPastThePointer) {
  const StepCase& c = GetParam();
  gs().grav[0] = c.grav;
  Instance& star = make(O_ESTRELLA, c.x, c.y);
  engine.input_move_room(900, c.pointer_y);
  if (c.held) press();
  for (std::size_t f = 0; f < c.after.size(); ++f) {
    frames();
    SCOPED_TRACE(f);
    EXPECT_NEAR(star.x, c.after[f].first, 1e-9);
    EXPECT_NEAR(star.y, c.after[f].second, 1e-9);
  }
  EXPECT_EQ(star.speed(), 0);
  EXPECT_EQ(star.gravity, 0);
  EXPECT_EQ(gs().grav[0], c.grav);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EstrellaSteps,
    ::testing::Values(
        StepCase{"ButtonUpItStaysPut", 250, 300, 100, false, 0, {{250, 300}, {250, 300}, {250, 300}}},
        StepCase{"PointerAtItsHeight", 250, 300, 300, true, 0, {{250, 300}, {250, 300}}},
        StepCase{"ThirtyBelowInOneFrame", 250, 300, 330, true, 0, {{250, 330}, {250, 330}}},
        StepCase{"TwoHundredAboveInFour", 250, 500, 300, true, 0,
                 {{250, 450}, {250, 400}, {250, 350}, {250, 300}, {250, 300}}},
        StepCase{"OffTheColumnAlongTheDiagonal", 400, 100, 100, true, 0,
                 {{350, 100}, {300, 100}, {250, 100}, {250, 100}}},
        StepCase{"TheSameUnderTheFloorAbove", 250, 500, 300, true, 1,
                 {{250, 450}, {250, 400}, {250, 350}, {250, 300}}},
        StepCase{"TheSameUnderHeldGravity", 400, 100, 100, true, 2,
                 {{350, 100}, {300, 100}, {250, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

using Estrella = FormWorld;

// The pointer on the window is read in room coordinates through the view, whether a shake has
// moved it or the view is turned.
TEST_F(Estrella, FollowsThePointerThroughAMovedOrTurnedView) {
  const struct {
    const char* view;
    double x, y, angle;
    double window_y;
    double star_y;  // after one held frame from 300
  } cases[] = {{"at rest", 0, 0, 0, 320, 320},
               {"shaken 40 down", 0, 40, 0, 300, 340},
               {"turned upside down", 0, 0, 180, 100, 350}};  // window 100 is room 440
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    Instance& star = make(O_ESTRELLA, 250, 300);
    engine.view().x = c.x;
    engine.view().y = c.y;
    engine.view().angle = c.angle;
    engine.input_move_window(480, c.window_y);
    press();
    frames();
    release();
    EXPECT_NEAR(star.y, c.star_y, 1e-9);
    engine.destroy(star);
    frames();
  }
}

TEST_F(Estrella, AStepThatWouldEndOnABlockIsNotTakenNorShortened) {
  Instance& star = make(O_ESTRELLA, 250, 300);
  const InstanceId star_id = star.id;
  Instance& block = floor_at(250, bottom(star) + 20);
  engine.input_move_room(250, 400);
  press();
  frames(2);
  EXPECT_EQ(star.y, 300);
  EXPECT_TRUE(alive(star_id));
  engine.destroy(block);
  frames();
  EXPECT_EQ(star.y, 350);
}

TEST_F(Estrella, OnlyTheEndOfTheStepIsTestedNotTheWayThere) {
  Instance& star = make(O_ESTRELLA, 250, 300);
  const InstanceId star_id = star.id;
  star.image_xscale = star.image_yscale = 0.5;  // 30 pixels tall, so a 50-pixel step clears 20
  Instance& slab = make(O_PISO_30, 250, 0);
  slab.image_yscale = 10.0 / 60;  // 10 pixels thick, 5 below the star
  slab.y += bottom(star) + 5 - top(slab);
  engine.input_move_room(250, 350);
  press();
  frames();
  EXPECT_EQ(star.y, 350);
  EXPECT_GT(top(star), box(slab).max_y);
  EXPECT_TRUE(alive(star_id));
}

TEST_F(Estrella, EveryHazardAndEveryBlockKillsIt) {
  std::vector<InstanceId> stars;
  for (int n = O_ENEMIGO_FIRST; n <= O_PISO_LAST; ++n) {
    const int i = n - O_ENEMIGO_FIRST;
    Instance& star = make(O_ESTRELLA, 100 + (i % 20) * 190, 200 + (i / 20) * 300);
    stars.push_back(star.id);
    meet(n, star);
  }
  frames();
  for (std::size_t i = 0; i < stars.size(); ++i)
    EXPECT_FALSE(alive(stars[i])) << O_ENEMIGO_FIRST + static_cast<int>(i);
  EXPECT_EQ(engine.count(O_MUERTE), static_cast<int>(stars.size()));
}

// A block that moves onto a still star kills it from any side.
TEST_F(Estrella, ABlockKillsItFromAboveBelowOrInFront) {
  struct {
    const char* side;
    double dx, dy, direction;
  } sides[] = {{"above", 0, -62, 270}, {"below", 0, 62, 90}, {"in front", 62, 0, 180}};
  for (const auto& s : sides) {
    SCOPED_TRACE(s.side);
    Instance& star = make(O_ESTRELLA, 500, 500);
    const InstanceId star_id = star.id;
    Instance& block = make(O_PISO_30, 500, 500);
    centre_on(block, star, s.dx, s.dy);
    frames();
    ASSERT_TRUE(alive(star_id));  // not yet touching
    block.set_motion(s.direction, 10);
    frames();
    EXPECT_FALSE(alive(star_id));
    engine.destroy(block);
  }
}

}  // namespace
}  // namespace ritmo::test
