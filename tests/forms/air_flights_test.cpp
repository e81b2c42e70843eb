// The air forms' flights, one table per form: where it starts, the gravity sense and world speed,
// the button frame by frame, and the vertical speed after each frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "form_world.h"

namespace ritmo::test {
namespace {

enum class Start {
  InTheAir,      // created at rest, nothing near it
  OnFloor,       // created at rest on a floor that stays put
  UnderCeiling,  // created at rest against a ceiling that stays put
};

struct Flight {
  const char* name;
  int form;
  int grav;
  Start start;
  const char* script;  // as FormWorld::vspeeds_over reads it
  std::vector<double> vspeeds;
  int grav_after;
  int velocidad = 1;
};

void PrintTo(const Flight& f, std::ostream* os) { *os << f.name; }

class Flights : public FormWorld, public ::testing::WithParamInterface<Flight> {
 protected:
  Instance& start(const Flight& f) {
    switch (f.start) {
      case Start::OnFloor: return on_floor(f.form, 1200);
      case Start::UnderCeiling: return under_ceiling(f.form, 200);
      case Start::InTheAir: break;
    }
    return make(f.form, 500, 800);
  }
};

TEST_P(Flights, GiveTheVerticalSpeedsFrameByFrame) {
  const Flight& f = GetParam();
  gs().grav[0] = f.grav;
  gs().velocidad[0] = f.velocidad;
  Instance& form = start(f);
  const InstanceId id = form.id;
  EXPECT_THAT(vspeeds_over(form, f.script),
              ::testing::Pointwise(::testing::DoubleNear(1e-9), f.vspeeds));
  EXPECT_TRUE(alive(id));
  EXPECT_EQ(form.kind, f.form);
  EXPECT_EQ(gs().grav[0], f.grav_after);
}

std::string flight_name(const ::testing::TestParamInfo<Flight>& info) {
  return info.param.name;
}

using enum Start;
using V = std::vector<double>;

// Pulled down by 4 whatever the sense; every release jumps at -25, which the pull of that frame's
// step does not reach on a floor: 91 pixels up from a floor, 66 from the air.
INSTANTIATE_TEST_SUITE_P(
    AntiJump, Flights,
    ::testing::Values(
        Flight{"TapOnAFloor", O_ANTI_JUMP, 0, OnFloor, "!.......",
               V{-25, -21, -17, -13, -9, -5, -1, 3}, 0},
        Flight{"ReleaseInTheAir", O_ANTI_JUMP, 0, InTheAir, "v.^...", V{4, 8, -21, -17, -13, -9},
               0},
        Flight{"ReleaseInTheAirUnderTheFloorAbove", O_ANTI_JUMP, 1, InTheAir, "v.^...",
               V{4, 8, -21, -17, -13, -9}, 1},
        Flight{"ReleaseInTheAirUnderHeldGravity", O_ANTI_JUMP, 2, InTheAir, "v.^...",
               V{4, 8, -21, -17, -13, -9}, 2},
        Flight{"APressShrinksItOntoItsFloor", O_ANTI_JUMP, 0, OnFloor, "v...", V{4, 8, 0, 0}, 0}),
    flight_name);

// Held: -25 at every frame, so -21 a frame in the air against the pull of 4; let go: 45 more.
INSTANTIATE_TEST_SUITE_P(
    Jectpack, Flights,
    ::testing::Values(
        Flight{"HoldFromAFloorThenLetGo", O_JECTPACK, 0, OnFloor, "v....^.....",
               V{-25, -21, -21, -21, -21, -17, -13, -9, -5, -1, 3}, 0},
        Flight{"HoldFromAFloorUnderTheFloorAbove", O_JECTPACK, 1, OnFloor, "v.^.",
               V{-25, -21, -17, -13}, 1},
        Flight{"HoldFromAFloorUnderHeldGravity", O_JECTPACK, 2, OnFloor, "v.^.",
               V{-25, -21, -17, -13}, 2},
        Flight{"HeldInTheAirFromItsFirstFrame", O_JECTPACK, 0, InTheAir, "v..", V{-21, -21, -21},
               0}),
    flight_name);

// A press sets 17 away from the floor, never adds it; a pull of 2 toward the floor while the
// way there is free, none for a new form resting on its floor.
INSTANTIATE_TEST_SUITE_P(
    Ufo, Flights,
    ::testing::Values(
        Flight{"KicksFromAFloorItRestsOnWithoutPull", O_UFO, 0, OnFloor, "..v^..v",
               V{0, 0, -17, -15, -13, -11, -15}, 0},
        Flight{"APressWhileFallingSetsTheKick", O_UFO, 0, InTheAir, ".....v",
               V{2, 4, 6, 8, 10, -15}, 0},
        Flight{"HoldingGivesOneKick", O_UFO, 0, InTheAir, "v....", V{-15, -13, -11, -9, -7}, 0},
        Flight{"KicksDownFromTheCeiling", O_UFO, 1, UnderCeiling, "v^..", V{17, 15, 13, 11}, 1},
        Flight{"HeldGravityIgnoresPressesUntilARelease", O_UFO, 2, InTheAir, "v..^..",
               V{0, 0, 0, 2, 4, 6}, 0}),
    flight_name);

// Each press turns the sense over and keeps the speed; the pull 2 + 0.4 v at every step.
INSTANTIATE_TEST_SUITE_P(
    BackingBall, Flights,
    ::testing::Values(
        Flight{"APressTurnsThePullAround", O__BACKING_BALL, 0, InTheAir, "..v..",
               V{2.4, 4.8, 2.4, 0, -2.4}, 1},
        Flight{"TwoPressesGiveTheFirstSenseBack", O__BACKING_BALL, 0, InTheAir, "v^v.",
               V{-2.4, -4.8, -2.4, 0}, 0},
        Flight{"PullAtSpeedStep0", O__BACKING_BALL, 0, InTheAir, "...", V{2, 4, 6}, 0, 0},
        Flight{"PullAtSpeedStep6", O__BACKING_BALL, 0, InTheAir, "...", V{4.4, 8.8, 13.2}, 0, 6},
        Flight{"HeldGravityPullsDownAndNeverFlips", O__BACKING_BALL, 2, InTheAir, "v^v..",
               V{2.4, 4.8, 7.2, 9.6, 12}, 2},
        Flight{"RestsOnItsFloor", O__BACKING_BALL, 0, OnFloor, "...", V{0, 0, 0}, 0}),
    flight_name);

// Toward the floor at 12 + 3v from its creation and on a release, away at 14 + 4v on a press.
INSTANTIATE_TEST_SUITE_P(
    Wave, Flights,
    ::testing::Values(
        Flight{"PressAndRelease", O_WAVE, 0, InTheAir, ".v^.", V{15, -18, 15, 15}, 0},
        Flight{"AtSpeedStep3", O_WAVE, 0, InTheAir, ".v^", V{21, -26, 21}, 0, 3},
        Flight{"AtSpeedStep6", O_WAVE, 0, InTheAir, ".v^", V{30, -38, 30}, 0, 6},
        Flight{"AtSpeedStep0", O_WAVE, 0, InTheAir, ".v^", V{12, -14, 12}, 0, 0},
        Flight{"UnderTheFloorAbove", O_WAVE, 1, InTheAir, ".v^", V{-15, 18, -15}, 1},
        Flight{"UnderHeldGravityStill", O_WAVE, 2, InTheAir, ".v^", V{0, 0, 0}, 2}),
    flight_name);

// A pull of 1.2 from its first end step; a held frame's thrust stands in for it in that frame.
INSTANTIATE_TEST_SUITE_P(
    Nave, Flights,
    ::testing::Values(
        Flight{"FallsFromRest", O_NAVE, 0, InTheAir, "....", V{0, 1.2, 2.4, 3.6}, 0},
        Flight{"RisesWhileHeldFromRest", O_NAVE, 0, InTheAir, "v...", V{-1.2, -2.4, -3.6, -4.8},
               0},
        Flight{"ReleaseTurnsTheChangeNotTheSpeed", O_NAVE, 0, InTheAir, "v....^....",
               V{-1.2, -2.4, -3.6, -4.8, -6, -4.8, -3.6, -2.4, -1.2, 0}, 0},
        Flight{"MirroredUnderTheFloorAbove", O_NAVE, 1, InTheAir, "...v..",
               V{0, -1.2, -2.4, -1.2, 0, 1.2}, 1},
        Flight{"StillUnderHeldGravity", O_NAVE, 2, InTheAir, "v^..", V{0, 0, 0, 0}, 2}),
    flight_name);

}  // namespace
}  // namespace ritmo::test
