// The shooter O_OJO_DEL_MILENIO and its bullets: its place, a bullet per held frame aimed at the
// pointer of that frame, where bullets end, and its own reaction to the rotation trigger.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "form_world.h"

namespace ritmo::test {
namespace {

constexpr double kMuzzleX = 175, kMuzzleY = 240;

class Shooter : public FormWorld {
 protected:
  std::vector<Instance*> bullets() { return engine.instances(O_BALL_P03); }
};

TEST_F(Shooter, StandsAtItsPlaceFromItsCreationWithTheChosenLook) {
  gs().player[14] = 4;
  Instance& shooter = make(O_OJO_DEL_MILENIO, 900, 1500);
  EXPECT_EQ(shooter.x, 250);
  EXPECT_EQ(shooter.y, 244);
  EXPECT_STREQ(sprite_name(shooter), "S_PLAYER_04_4");
  frames(5);
  EXPECT_EQ(shooter.x, 250);
  EXPECT_EQ(shooter.y, 244);
  EXPECT_EQ(shooter.speed(), 0);
}

// Each held frame's bullet leaves the muzzle toward that frame's pointer and keeps its heading.
TEST_F(Shooter, OneBulletPerHeldFrameAimedAtThatFramesPointer) {
  make(O_OJO_DEL_MILENIO);
  const struct {
    double px, py;    // the pointer in that frame
    double direction;
  } frames_held[] = {
      {475, 240, 0},       {175, 40, 90},         {75, 340, 225},
      {kMuzzleX, kMuzzleY, 0},  // the muzzle itself: heading 0, never undefined
      {175, 640, 270},     {-800, 240, 180},
  };
  press();
  std::vector<InstanceId> fired;
  for (const auto& f : frames_held) {
    engine.input_move_room(f.px, f.py);
    frames();
    auto all = bullets();
    ASSERT_EQ(all.size(), fired.size() + 1);
    Instance& b = *all.back();
    fired.push_back(b.id);
    SCOPED_TRACE(f.direction);
    EXPECT_NEAR(b.direction(), f.direction, 1e-9);
    EXPECT_NEAR(b.speed(), 25, 1e-9);
    EXPECT_NEAR(b.x, kMuzzleX + 25 * std::cos(f.direction * std::numbers::pi / 180), 1e-9);
    EXPECT_NEAR(b.y, kMuzzleY - 25 * std::sin(f.direction * std::numbers::pi / 180), 1e-9);
  }
  // The first bullet flew on along its heading, not toward the later pointers.
  Instance* first = engine.find(fired.front());
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->x, kMuzzleX + 25 * 6, 1e-9);
  EXPECT_NEAR(first->y, kMuzzleY, 1e-9);
  release();
  frames();
  EXPECT_EQ(bullets().size(), fired.size());
}

TEST_F(Shooter, AOneFrameTapFiresOneBullet) {
  make(O_OJO_DEL_MILENIO);
  engine.input_move_room(900, 240);
  tap();
  frames(3);
  EXPECT_EQ(bullets().size(), 1u);
}

struct BulletEnd {
  const char* name;
  int kind;            // placed on the bullet's way, 200 right of the muzzle
  bool bullet_ends;
  bool element_stays;
  bool firework;
};

void PrintTo(const BulletEnd& c, std::ostream* os) { *os << c.name; }

class BulletEnds : public Shooter, public ::testing::WithParamInterface<BulletEnd> {};

TEST_P(BulletEnds, OnWhatItMeets) {
  const BulletEnd& c = GetParam();
  gs().velocidad[0] = 99;  // outside the speed table: the element keeps still
  engine.enable_log(true);
  Instance& element = make(c.kind, kMuzzleX + 200, kMuzzleY);
  const InstanceId element_id = element.id;
  element.x = kMuzzleX + 200;  // O_PARTICULA_01 moves itself away when made
  element.y = kMuzzleY;
  engine.input_move_room(3000, kMuzzleY);
  make(O_BALL_P03, kMuzzleX, kMuzzleY);  // aims at the pointer, far right
  frames(10);
  EXPECT_EQ(bullets().empty(), c.bullet_ends);
  EXPECT_EQ(alive(element_id), c.element_stays);
  const auto fireworks = log_events(engine, "effect");
  EXPECT_EQ(fireworks.size(), c.firework ? 1u : 0u);
  if (c.firework) {
    EXPECT_EQ(fireworks[0]["effect"], "firework");
    EXPECT_EQ(fireworks[0]["colour"], 12632256);
    EXPECT_EQ(fireworks[0]["above"], true);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BulletEnds,
    ::testing::Values(BulletEnd{"TheGoalPoint", O_PARTICULA_01, true, true, false},
                      BulletEnd{"TheStopper", MATA_BALA_P03, true, true, false},
                      BulletEnd{"TheHazardItDestroys", O_ENEMIGO_40, true, false, true},
                      BulletEnd{"AnyOtherHazardLetsItPass", O_ENEMIGO_01, false, true, false},
                      BulletEnd{"ABlockLetsItPass", O_PISO_30, false, true, false},
                      BulletEnd{"ATriggerLetsItPass", O_TEMA_01, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shooter, BulletsEndOutsideTheRoomAndOutliveTheShooter) {
  Instance& shooter = make(O_OJO_DEL_MILENIO);
  engine.input_move_room(-100, 240);  // leftward, away from the incoming level
  press();
  frames(2);
  release();
  engine.destroy(shooter);
  // From 175 at 25 a frame a bullet 20 wide lies wholly left of the room after its 8th move:
  // the first in frame 8, the second in frame 9.
  frames(5);
  EXPECT_EQ(bullets().size(), 2u);
  frames();
  EXPECT_EQ(bullets().size(), 1u);
  frames();
  EXPECT_TRUE(bullets().empty());
}

TEST_F(Shooter, TheStopperLeavesOnlyOnceWhollyOutsideTheRoom) {
  Instance& stopper = make(MATA_BALA_P03, 900, 240);
  const InstanceId stopper_id = stopper.id;
  frames(3);
  EXPECT_EQ(stopper.x, 900);  // no motion of its own
  stopper.x = -29;
  frames();
  EXPECT_TRUE(alive(stopper_id));  // its box, 60 wide, still reaches into the room
  stopper.x = -30;
  frames();
  EXPECT_FALSE(alive(stopper_id));
}

TEST_F(Shooter, TheContinuousRotationTriggerLeavesAFreshRotatorAtTheCorner) {
  Instance& shooter = make(O_OJO_DEL_MILENIO);
  Instance& old = make(O_CONTROL_02, 600, 600);
  const InstanceId old_id = old.id;
  Instance& trigger = meet(O_ROTA_CONTINUA, shooter);
  const InstanceId trigger_id = trigger.id;
  frames();
  EXPECT_FALSE(alive(trigger_id));
  EXPECT_FALSE(alive(old_id));
  Instance* rotator = only(O_CONTROL_01);
  ASSERT_NE(rotator, nullptr);
  EXPECT_EQ(rotator->x, 0);
  EXPECT_EQ(rotator->y, 0);
  const double angle = engine.view().angle;
  frames(3);
  EXPECT_EQ(engine.view().angle, angle + 3);
  EXPECT_EQ(rotator->x, 0);  // it stands still
  // The reverse trigger is the canonical one: it turns into the reverse rotator in place.
  Instance& reverse = meet(O_ROTA_ANTICONTINUA, shooter);
  const InstanceId reverse_id = reverse.id;
  frames();
  EXPECT_TRUE(alive(reverse_id));
  EXPECT_EQ(reverse.kind, O_CONTROL_02);
  EXPECT_EQ(engine.count(O_CONTROL_01), 0);
}

}  // namespace
}  // namespace ritmo::test
