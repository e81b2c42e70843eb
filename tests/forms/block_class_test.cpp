// The block classes as a table over gravity sense and vertical speed, and what they do to real
// forms meeting real blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "form_world.h"
#include "forms/ball_doble.h"
#include "forms/block_classes.h"

namespace ritmo::test {
namespace {

// Folds an outcome and its landing distance into one value, so a table cell can hold a whole
// expected verdict.
enum class Out { Nothing, Land10, Land30, Land50, LandFar, Halt, Die };

// A maximum of 0 or below means a landing without a limit and becomes LandFar. A contact with a
// maximum not listed here leaves the switch and fails the test, so a new distance needs a new Out
// value.
Out summary(BlockVerdict v) {
  switch (v.outcome) {
    case BlockOutcome::Nothing: return Out::Nothing;
    case BlockOutcome::Halt: return Out::Halt;
    case BlockOutcome::Die: return Out::Die;
    case BlockOutcome::Contact:
      if (v.max_distance <= 0) return Out::LandFar;
      if (v.max_distance == 10) return Out::Land10;
      if (v.max_distance == 30) return Out::Land30;
      if (v.max_distance == 50) return Out::Land50;
  }
  ADD_FAILURE() << "unexpected maximum " << v.max_distance;
  return Out::Nothing;
}

// Per class: the outcome for grav 0, 1, 2, each for vertical speed below 0, 0 and above 0.
struct ClassCase {
  BlockClass cls;
  // Indexed [grav][speed column]. For class L, table[0][2] is L10: falling under grav 0 lands
  // within 10 pixels, while table[1][0] is LF: rising under grav 1 lands at any distance.
  Out table[3][3];
};

constexpr Out N = Out::Nothing, L10 = Out::Land10, L30 = Out::Land30, L50 = Out::Land50,
              LF = Out::LandFar, H = Out::Halt, X = Out::Die;

const ClassCase kClasses[] = {
    //                rising, still, falling
    {BlockClass::L, {{X, X, L10}, {LF, X, X}, {N, N, N}}},
    {BlockClass::LJ, {{X, X, L10}, {LF, X, X}, {N, N, N}}},
    {BlockClass::S30, {{L30, L30, L30}, {L30, L30, L30}, {L30, L30, L30}}},
    {BlockClass::S30g, {{L30, L30, L30}, {LF, LF, LF}, {H, H, H}}},
    {BlockClass::S50g, {{L50, L50, L50}, {LF, LF, LF}, {N, N, N}}},
    {BlockClass::D, {{X, X, X}, {X, X, X}, {X, X, X}}},
    {BlockClass::None, {{N, N, N}, {N, N, N}, {N, N, N}}},
};

TEST(BlockVerdicts, EachClassBySenseAndVerticalSpeed) {
  // The order must match the table's columns: rising, still, falling.
  const double speeds[3] = {-5, 0, 5};
  for (const ClassCase& c : kClasses) {
    for (int grav = 0; grav < 3; ++grav) {
      for (int s = 0; s < 3; ++s) {
        // All 63 combinations share one expectation, so the trace is what tells which one failed.
        SCOPED_TRACE(std::string(block_class_name(c.cls)) + " grav " + std::to_string(grav) +
                     " vspeed " + std::to_string(speeds[s]));
        EXPECT_EQ(summary(block_verdict(c.cls, grav, speeds[s])), c.table[grav][s]);
      }
    }
  }
}

using BlockContact = FormWorld;

TEST_F(BlockContact, FallingBallLandsOnTheBlockTop) {
  Instance& ball = on_floor(O_BALL, 600, 6);  // 6 above, falling at 8: into the block this frame
  // The step adds the pull of 4.2 before the move, so 3.8 becomes the 8 that crosses the gap of 6.
  ball.set_vspeed(8 - 4.2);
  frames();
  EXPECT_NEAR(bottom(ball), 600, 1e-6);
  EXPECT_EQ(ball.vspeed, 0);
}

TEST_F(BlockContact, LandingMovesAtMostTenPixelsUnderNormalGravity) {
  Instance& ball = on_floor(O_BALL, 600, 25);
  const InstanceId ball_id = ball.id;
  ball.set_vspeed(40 - 4.2);  // the first step sets the pull of 4.2
  frames();
  EXPECT_NEAR(bottom(ball), 585, 1e-6);  // stopped short: 10 of the 25 pixels
  EXPECT_EQ(ball.vspeed, 0);
  // Pulled again from rest, it falls 4.2 and 8.4 of the remaining 15 pixels. The third frame's
  // contact closes the last 2.4, which is within the limit of 10.
  frames(4);
  EXPECT_NEAR(bottom(ball), 600, 1);
  EXPECT_TRUE(alive(ball_id));
}

TEST_F(BlockContact, LandingUnderInvertedGravityHasNoLimitOfItsOwn) {
  gs().grav[0] = 1;
  // The top starts at 240 and rises at 50. A limit of 10 would leave it at 230 instead of at the
  // ceiling.
  Instance& ball = under_ceiling(O_BALL, 200, 40);
  const InstanceId ball_id = ball.id;
  ball.set_vspeed(-50 + 4.2);
  frames();
  EXPECT_NEAR(top(ball), 200, 1);
  EXPECT_EQ(ball.vspeed, 0);
  EXPECT_TRUE(alive(ball_id));
}

struct DeathCase {
  // Also becomes the suffix of the test's name, so it must be unique and free of spaces.
  const char* name;
  int grav;
  bool block_above;  // else below
  double vspeed;     // at the contact
};

// Makes a failure show the case's name instead of the raw bytes of the struct.
void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }

class ClassLDeaths : public FormWorld, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(ClassLDeaths, MeetingABlockTheWrongWayKills) {
  const DeathCase& c = GetParam();
  gs().grav[0] = c.grav;
  Instance& ball = make(O_BALL, 500, 400);
  const InstanceId ball_id = ball.id;
  // The gap of 2 avoids an overlap at the start, and a speed of 10 closes it in the first frame.
  Instance& block = c.block_above ? ceiling_at(500, top(ball) - 2) : floor_at(500, bottom(ball) + 2);
  (void)block;
  // The pull that the step adds: 4.2 toward the floor of the sense.
  const double pull = c.grav == 0 ? 4.2 : -4.2;
  // Takes the pull off in advance: -10 under normal gravity starts at -14.2, and the step brings
  // it back to -10.
  ball.set_vspeed(c.vspeed - pull);
  engine.enable_log(true);
  // Copied now, because the ball is gone after the frame.
  const double x = ball.x;
  frames();
  EXPECT_FALSE(alive(ball_id));
  Instance* death = only(O_MUERTE);
  ASSERT_NE(death, nullptr);
  EXPECT_EQ(death->x, x);
  const auto effects = log_events(engine, "effect");
  // The defaults make an event without a colour or an "above" field fail to match.
  EXPECT_TRUE(std::any_of(effects.begin(), effects.end(), [](const nlohmann::json& e) {
    return e.value("colour", 0) == 16776960 && !e.value("above", true);
  }));
}

INSTANTIATE_TEST_SUITE_P(
    Ball, ClassLDeaths,
    ::testing::Values(DeathCase{"RisingIntoACeilingUnderNormal", 0, true, -10},
                      DeathCase{"SinkingIntoAFloorUnderInverted", 1, false, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockContact, AScrollingBlockMetAtRestKills) {
  Instance& ball = make(O_BALL, 500, 400);
  const InstanceId ball_id = ball.id;
  Instance& floor = floor_at(500, 600);
  rest_on(ball, floor);  // standing: no pull, no contact
  // With no vertical speed this is the still column under grav 0, where class L dies.
  wall_into(ball);
  frames();
  EXPECT_FALSE(alive(ball_id));
}

TEST_F(BlockContact, UnderHeldGravityABlockDoesNothingToABall) {
  gs().grav[0] = 2;
  Instance& ball = make(O_BALL, 500, 400);
  const InstanceId ball_id = ball.id;
  wall_into(ball);
  frames(3);
  EXPECT_TRUE(alive(ball_id));
  EXPECT_EQ(ball.y, 400);
  EXPECT_EQ(ball.x, 500);
}

TEST_F(BlockContact, DoubleJumperUnderHeldGravityOnlyGetsItsJumpsBack) {
  gs().grav[0] = 2;
  gs().player[2] = 4;
  Instance& form = make(O_BALL_DOBLE, 500, 400);
  const InstanceId form_id = form.id;
  // No jumps left and a jumping sprite, so that both values checked below can only come from the
  // frame.
  form.var[kVarJump] = 0;
  form.sprite = engine.sprite_id("S_PLAYER_01_SALTO_1");
  wall_into(form);
  const double y = form.y;
  frames();
  EXPECT_TRUE(alive(form_id));
  EXPECT_EQ(form.var[kVarJump], 2);
  EXPECT_STREQ(sprite_name(form), "S_PLAYER_01_4");
  // Put back by the contact, and neither landed nor stopped: its pull's speed stays.
  EXPECT_EQ(form.y, y);
  EXPECT_NEAR(form.vspeed, 3.5, 1e-9);
}

TEST_F(BlockContact, FlyingRobotRisingIntoABlockStopsUnderIt) {
  Instance& robot = under_ceiling(O_ROBOT_VUELA, 300, 10);
  const InstanceId robot_id = robot.id;
  press();  // keeps it flying
  frames();
  EXPECT_TRUE(alive(robot_id));
  // An instance can change its kind and keep its id, so being alive does not prove that it is
  // still flying.
  EXPECT_EQ(robot.kind, O_ROBOT_VUELA);
  EXPECT_NEAR(top(robot), 300, 1);
  EXPECT_EQ(robot.vspeed, 0);
}

}  // namespace
}  // namespace ritmo::test
