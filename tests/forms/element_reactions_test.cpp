// The reactions to orbs, pads, size and gravity portals, the size applier, form portals and
// triggers, as tables of cases met by a ball in the air (or resting where a case says).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "form_world.h"
#include "forms/form_vars.h"
#include "world/view_effects.h"

namespace ritmo::test {
namespace {

// The vertical speed that a ball in the air has after one frame's pull under each sense.
double pulled(int grav) { return grav == 0 ? 4.2 : grav == 1 ? -4.2 : 0; }

// One row: the orb the ball meets, the gravity sense and button state at that moment, and what one
// frame must leave behind.
struct OrbCase {
  int orb;
  int grav;
  bool held;
  std::optional<double> vspeed;  // none: only the pull acted
  int grav_after;
  // A fired orb changes its kind to ORBE_NEGRO and stays alive. This is separate from `vspeed`:
  // ORBE_GRAVEDAD and ORBE_PAUSA fire yet leave the speed to the pull alone.
  bool fired;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of OrbCase;
// without it a failing row is printed as raw bytes.
void PrintTo(const OrbCase& c, std::ostream* os) {
  *os << "orb " << c.orb << " grav " << c.grav << (c.held ? " held" : " up");
}

// GoogleTest builds a new fixture for each row, so the gravity, button and instances of one row do
// not reach the next.
class Orbs : public FormWorld, public ::testing::WithParamInterface<OrbCase> {};

// The world is set up in full, then exactly one frame runs; everything expected is the result of
// that single frame.
TEST_P(Orbs, FireWithTheButtonHeldUnderGravZeroOrOne) {
  const OrbCase& c = GetParam();
  gs().grav[0] = c.grav;
  Instance& ball = make(O_BALL, 500, 800);
  const InstanceId ball_id = ball.id;
  // 7 is neither of the values a frame records here (0 or 1), so finding it again under grav 2
  // proves that nothing was written.
  ball.var[kVarKey] = 7;
  Instance& orb = meet(c.orb, ball);
  const InstanceId orb_id = orb.id;
  if (c.held) press();
  frames();
  ASSERT_TRUE(alive(ball_id));
  // A row without a speed expects the pull of the sense the frame began with, not the one it ends
  // with. ORBE_GRAVEDAD from grav 0 ends at grav 1, but the ball still has +4.2 in this frame.
  EXPECT_NEAR(ball.vspeed, c.vspeed.value_or(pulled(c.grav)), 1e-9);
  EXPECT_EQ(gs().grav[0], c.grav_after);
  ASSERT_TRUE(alive(orb_id));
  EXPECT_EQ(orb.kind, c.fired ? ORBE_NEGRO : c.orb);
  // `key` records the button under grav 0 and 1; grav 2 reads nothing.
  EXPECT_EQ(ball.var[kVarKey], c.grav == 2 ? 7 : (c.held ? 1 : 0));
}

// Grav 2 rows hold the button and still expect no firing, and the one row with the button up shows
// that contact alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Table, Orbs,
    ::testing::Values(OrbCase{ORBE_SALTO_30, 0, true, -30, 0, true},
                      OrbCase{ORBE_SALTO_30, 0, false, {}, 0, false},
                      OrbCase{ORBE_SALTO_30, 1, true, 30, 1, true},
                      OrbCase{ORBE_SALTO_30, 2, true, {}, 2, false},
                      OrbCase{ORBE_SALTO_25, 0, true, -25, 0, true},
                      OrbCase{ORBE_SALTO_25, 1, true, 25, 1, true},
                      OrbCase{ORBE_GRAVEDAD, 0, true, {}, 1, true},
                      OrbCase{ORBE_GRAVEDAD, 1, true, {}, 0, true},
                      OrbCase{ORBE_GRAVEDAD_EMPUJE, 0, true, 30, 1, true},
                      OrbCase{ORBE_GRAVEDAD_EMPUJE, 1, true, -30, 0, true},
                      OrbCase{ORBE_BAJADA_40, 0, true, 40, 0, true},
                      OrbCase{ORBE_BAJADA_40, 1, true, -40, 1, true},
                      OrbCase{ORBE_PAUSA, 0, true, {}, 2, true},
                      OrbCase{ORBE_PAUSA, 1, true, {}, 2, true},
                      OrbCase{ORBE_PAUSA, 2, true, {}, 2, false}),
    [](const auto& info) {
      // Test names must be unique in the suite and use only letters, digits and underscores.
      // ORBE_SALTO_30 under grav 0 appears twice, so the button state has to be part of the name.
      const OrbCase& c = info.param;
      return "Orb" + std::to_string(c.orb) + "Grav" + std::to_string(c.grav) +
             (c.held ? "Held" : "Up");
    });

using ElementReactions = FormWorld;

// Contact and button press come in different frames here, whereas the table above starts both
// together.
TEST_F(ElementReactions, AnOrbFiresOnTheFirstFrameOfContactOnWhichTheButtonIsHeld) {
  Instance& ball = make(O_BALL, 500, 800);
  Instance& orb = make(ORBE_SALTO_30, 500, 800);
  // The orb starts three scroll steps to the right. Two frames leave it one step short of the
  // centre, already touching, and the press then acts in the third.
  centre_on(orb, ball, 3 * kScroll);  // centred after three frames
  // Without gravity the ball keeps its height while the orb approaches, so the contact depends on
  // the scroll alone.
  ball.gravity = 0;
  frames(2);  // in contact by now, button up
  ASSERT_EQ(orb.kind, ORBE_SALTO_30);
  press();
  frames();
  EXPECT_EQ(orb.kind, ORBE_NEGRO);
  EXPECT_EQ(ball.vspeed, -30);
}

// One row: a pad, the gravity sense, whether the ball rests on a surface, and the speed, shift and
// sense after one frame.
struct PadCase {
  const char* name;
  int pad;
  int grav;
  // Resting means under a ceiling for grav 1 and on a floor for grav 0 and 2. O_PAD_40 shows why
  // it matters: in the air the ball keeps only its pull of 4.2.
  bool standing;
  double vspeed;  // after the frame
  // A jump of position made by the pad itself, apart from the speed it gives. Only the gravity pad
  // under grav 0 or 1 has one.
  double dy;      // from the position after the frame's motion
  int grav_after;
};

class Pads : public FormWorld, public ::testing::WithParamInterface<PadCase> {};

TEST_P(Pads, KickHopOrPush) {
  const PadCase& c = GetParam();
  gs().grav[0] = c.grav;
  Instance& ball = make(O_BALL, 500, 800);
  const InstanceId ball_id = ball.id;
  if (c.standing) {
    if (c.grav == 1) rest_under(ball, ceiling_at(500, top(ball)));
    else rest_on(ball, floor_at(500, bottom(ball)));
  }
  // Computed before the frame runs, because the frame changes ball.y. In the air under grav 0 the
  // ball falls from 800 to 804.2, and the gravity pad's -25 then puts it at 779.2; a resting ball
  // has no motion to add.
  const double y_moved = ball.y + (c.standing ? 0 : pulled(c.grav));
  Instance& pad = meet(c.pad, ball);
  const InstanceId pad_id = pad.id;
  frames();
  ASSERT_TRUE(alive(ball_id));
  EXPECT_NEAR(ball.vspeed, c.vspeed, 1e-9);
  EXPECT_NEAR(ball.y, y_moved + c.dy, 1e-9);
  EXPECT_EQ(gs().grav[0], c.grav_after);
  EXPECT_TRUE(alive(pad_id));  // pads are never used up
  EXPECT_EQ(pad.kind, c.pad);
}

// The gravity pad under grav 2 differs from its other two rows: it gives speed 25 and sets grav 0,
// but does not shift the ball.
INSTANTIATE_TEST_SUITE_P(
    Table, Pads,
    ::testing::Values(PadCase{"Pad30Standing", O_PAD_30, 0, true, -30, 0, 0},
                      PadCase{"Pad50Standing", O_PAD_50, 0, true, -50, 0, 0},
                      PadCase{"Pad40StandingInverted", O_PAD_40, 1, true, 40, 0, 1},
                      PadCase{"Pad40InTheAir", O_PAD_40, 0, false, 4.2, 0, 0},
                      PadCase{"Pad30UnderHeldGravity", O_PAD_30, 2, true, 0, 0, 2},
                      PadCase{"GravityPadNormal", O_PAD_GRAV, 0, false, -25, -25, 1},
                      PadCase{"GravityPadInverted", O_PAD_GRAV, 1, false, 25, 25, 0},
                      PadCase{"GravityPadHeld", O_PAD_GRAV, 2, false, 25, 0, 0},
                      PadCase{"AirUpNormal", O_PAD_AIRE_SUBE, 0, false, -40, 0, 0},
                      PadCase{"AirDownNormal", O_PAD_AIRE_BAJA, 0, false, 40, 0, 0},
                      PadCase{"AirUpInverted", O_PAD_AIRE_SUBE, 1, false, 40, 0, 1},
                      PadCase{"AirDownInvertedStanding", O_PAD_AIRE_BAJA, 1, true, -40, 0, 1},
                      PadCase{"AirUpHeld", O_PAD_AIRE_SUBE, 2, false, 0, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// One row: the portal, the gravity sense before contact, and both game-wide values after it. A
// size portal must leave grav alone, and a gravity portal must leave scala alone.
struct PortalValueCase {
  int portal;
  int grav;
  int scala_after, grav_after;
};

void PrintTo(const PortalValueCase& c, std::ostream* os) {
  *os << "portal " << c.portal << " grav " << c.grav;
}

class SizeAndGravityPortals : public FormWorld,
                              public ::testing::WithParamInterface<PortalValueCase> {};

// A spent portal is not destroyed; its kind changes to O_PORTAL_USADO, which is why it can still
// be read after the frame.
TEST_P(SizeAndGravityPortals, SetTheirValueAndAreSpent) {
  const PortalValueCase& c = GetParam();
  gs().grav[0] = c.grav;
  Instance& ball = make(O_BALL, 500, 800);
  Instance& portal = meet(c.portal, ball);
  frames();
  EXPECT_EQ(gs().scala[0], c.scala_after);
  EXPECT_EQ(gs().grav[0], c.grav_after);
  EXPECT_EQ(portal.kind, O_PORTAL_USADO);
  EXPECT_NEAR(ball.vspeed, pulled(c.grav), 1e-9);  // the speed is not touched
  EXPECT_EQ(ball.image_xscale, 1);                  // the size shows at the size applier only
}

INSTANTIATE_TEST_SUITE_P(Table, SizeAndGravityPortals,
                         ::testing::Values(PortalValueCase{O_SCALA_PEQUE, 0, 1, 0},
                                           PortalValueCase{O_SCALA_GRANDE, 2, 2, 2},
                                           PortalValueCase{O_SCALA_NORMAL, 1, 0, 1},
                                           PortalValueCase{O_GRAV_ANTI, 2, 0, 1},
                                           PortalValueCase{O_GRAV_NORMAL, 1, 0, 0},
                                           PortalValueCase{O_GRAV_ANTI, 0, 0, 1}),
                         [](const auto& info) {
                           // O_GRAV_ANTI is met under grav 2 and under grav 0, so the portal
                           // number alone would give two tests the same name.
                           return "Portal" + std::to_string(info.param.portal) + "Grav" +
                                  std::to_string(info.param.grav);
                         });

TEST_F(ElementReactions, SizeApplierGivesTheScaleOfScala) {
  // The last row uses a scala outside 0 to 2: the applier must then change nothing, so the
  // starting scale 2 and angle 30 remain.
  const struct {
    int scala;
    double scale, angle;
  } cases[] = {{0, 1, 0}, {1, 0.5, 0}, {2, 1.5, 0}, {5, 2, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scala);
    gs().scala[0] = c.scala;
    Instance& ball = make(O_BALL, 500, 800);
    // Scale 2 and angle 30 match no result of scala 0, 1 or 2, so a value that was set can be told
    // from one left alone.
    ball.image_xscale = ball.image_yscale = 2;
    ball.image_angle = 30;
    Instance& zone = meet(O_ZONA_SCALA, ball);
    frames();
    EXPECT_EQ(ball.image_xscale, c.scale);
    EXPECT_EQ(ball.image_yscale, c.scale);
    EXPECT_EQ(ball.image_angle, c.angle);
    // All cases share one world, so both instances are removed before the next case places its own
    // at the same spot.
    engine.destroy(ball);
    engine.destroy(zone);
  }
}

// One row: the portal, the form that enters it, and the kind, place and gravity expected of the
// form it creates.
struct FormPortalCase {
  int portal;
  int from;
  int creates;
  // Where the new form stands once created: most at the old form's place, which has moved.
  double x = 500;
  // Empty where the new height is not compared; only the forms that choose their own starting
  // height give one.
  std::optional<double> y;
  // The test starts with grav 1, so the default means that the sense carries over unchanged.
  int grav_after = 1;
};

void PrintTo(const FormPortalCase& c, std::ostream* os) {
  *os << "form " << c.from << " at portal " << c.portal;
}

class FormPortals : public FormWorld, public ::testing::WithParamInterface<FormPortalCase> {};

TEST_P(FormPortals, ChangeFormAtThePlayersPlaceAndLeaveTheEffect) {
  const FormPortalCase& c = GetParam();
  gs().grav[0] = 1;
  gs().scala[0] = 2;
  Instance& old = make(c.from, 500, 800);
  // The old form is enlarged so that the check for scale 1 below shows that the new form does not
  // inherit its size.
  old.image_xscale = old.image_yscale = 1.5;
  Instance& portal = meet(c.portal, old);
  // Both instances are gone after the frame, so their ids are copied while they still live.
  const InstanceId old_id = old.id, portal_id = portal.id;
  // Where the portal will be after one frame of scrolling; the effect must appear there, and the
  // portal can no longer be asked once it is destroyed.
  const double portal_x = portal.x - kScroll;
  frames();
  EXPECT_FALSE(alive(old_id));
  EXPECT_FALSE(alive(portal_id));
  Instance* made = only(c.creates);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->hspeed, 0);
  // Created at rest; the wave's creation then sets its own course, here upward under grav 1.
  EXPECT_EQ(made->vspeed, c.creates == O_WAVE ? -15 : 0);
  EXPECT_EQ(made->image_xscale, 1);
  EXPECT_EQ(gs().grav[0], c.grav_after);  // game-wide values carry over
  EXPECT_EQ(made->x, c.x);
  if (c.y) {
    EXPECT_EQ(made->y, *c.y);
  }
  // Portal 29 leads to the tap form and is the one portal in the table that leaves no effect, so
  // the position check below is skipped for it.
  const bool tap = c.portal == 29;
  EXPECT_EQ(engine.count(O_EFECTO_PORTAL), tap ? 0 : 1);
  if (Instance* effect = engine.first(O_EFECTO_PORTAL)) {
    EXPECT_EQ(effect->x, portal_x);
  }
}

std::vector<FormPortalCase> all_portals() {
  // Entry n - 22 is the kind that portal n creates: portal 22 takes targets[0], which is 1, and
  // portal 36 takes targets[14], which is 11. The order must follow the portal numbers, and the
  // length must match the loop below.
  const int targets[] = {1, 2, 3, 13, 7, 10, 12, 14, 0, 4, 6, 5, 8, 9, 11};
  std::vector<FormPortalCase> cases;
  for (int n = 22; n <= 36; ++n) {
    // The ball has no reaction to its own portal; the flying robot has one to every portal.
    FormPortalCase c{n, n == 30 ? O_ROBOT_VUELA : O_BALL, targets[n - 22]};
    // The tap form starts at its own place, the shooter moves to its own at once, and the
    // two-lane form starts in the upper lane.
    if (c.creates == O_CITUS) c.x = 250, c.y = 250;
    if (c.creates == O_OJO_DEL_MILENIO) c.x = 250, c.y = 244;
    if (c.creates == O_PLAYER_07) c.grav_after = 0;
    cases.push_back(c);
  }
  // The loop enters portal 31 with the ball and portal 30 with the flying robot; these two rows
  // repeat those portals with another form, which makes 17 rows.
  cases.push_back({31, O_ROBOT_VUELA, O_ROBOT});
  cases.push_back({30, O_BALL_DOBLE, O_BALL});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, FormPortals, ::testing::ValuesIn(all_portals()),
                         [](const auto& info) {
                           return "Form" + std::to_string(info.param.from) + "Portal" +
                                  std::to_string(info.param.portal);
                         });

TEST_F(ElementReactions, APortalIntoTheFormsOwnKindIsPassedAndStays) {
  // Only the first pair names its type; the braced pairs after it take theirs from it.
  for (auto [form, portal] : {std::pair{O_BALL, 30}, {O_BALL_DOBLE, 22}, {O_ROBOT, 31},
                              {O_BALL_GRAVITY, 33}}) {
    SCOPED_TRACE(form);
    Instance& f = make(form, 500, 800);
    const InstanceId f_id = f.id;
    Instance& p = meet(portal, f);
    const InstanceId p_id = p.id;
    frames();
    EXPECT_TRUE(alive(f_id));
    EXPECT_TRUE(alive(p_id));
    engine.destroy(f);
    engine.destroy(p);
  }
}

// Both portals touch the ball in the same frame. Which one acts is left open, so the counts are
// summed and the last check asks only that exactly one portal survives.
TEST_F(ElementReactions, TwoPortalsInOneFrameMakeOneNewForm) {
  Instance& ball = make(O_BALL, 500, 800);
  Instance& first = meet(22, ball);
  const InstanceId first_id = first.id;
  Instance& second = meet(31, ball);
  const InstanceId second_id = second.id;
  frames();
  EXPECT_EQ(engine.count(O_BALL_DOBLE) + engine.count(O_ROBOT), 1);
  EXPECT_EQ(engine.count(O_BALL), 0);
  EXPECT_NE(alive(first_id), alive(second_id));  // the one that acted is gone, the other stays
}

TEST_F(ElementReactions, AFormThatDiesReactsToNothingElseThatFrame) {
  // The 9 must still stand after the frame, which shows that the theme trigger touched together
  // with the enemy wrote nothing.
  gs().tema[0] = 9;
  Instance& ball = make(O_BALL, 500, 800);
  meet(O_ENEMIGO_01, ball);
  meet(O_TEMA_BLANCO + 3, ball);
  frames();
  EXPECT_EQ(engine.count(O_BALL), 0);
  EXPECT_EQ(engine.count(O_MUERTE), 1);
  EXPECT_EQ(gs().tema[0], 9);
}

TEST_F(ElementReactions, ValueTriggersWriteOnEveryFrameOfContactAndStay) {
  // The rows sample runs of consecutive kinds, where the value grows with the kind: 107, 113 and
  // 122 give tema kind - 107. The fondo values come from two separate runs: 138 gives 138 - 123 =
  // 15, while 155 gives 155 - 139 = 16.
  const struct {
    int trigger;
    const char* field;
    int value;
  } cases[] = {
      {107, "tema", 0},    {113, "tema", 6},    {122, "tema", 15},   {123, "fondo", 0},
      {138, "fondo", 15},  {139, "fondos", 0},  {154, "fondos", 15}, {155, "fondo", 16},
      {169, "fondo", 30},  {181, "velocidad", 0}, {185, "velocidad", 4}, {187, "velocidad", 6},
  };
  // Returns a reference, so the same call serves to read a field and to overwrite it. Any name
  // other than the first three means velocidad.
  auto field = [&](const std::string& name) -> int& {
    if (name == "tema") return gs().tema[0];
    if (name == "fondo") return gs().fondo[0];
    if (name == "fondos") return gs().fondos[0];
    return gs().velocidad[0];
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trigger);
    // 99 is outside every value in the table, so a field that still holds it was not written.
    gs().tema[0] = gs().fondo[0] = gs().fondos[0] = 99;
    gs().velocidad[0] = 1;
    Instance& ball = make(O_BALL, 500, 800);
    // Keeps the ball from falling away from the trigger, since contact must last for two frames.
    ball.gravity = 0;
    Instance& trigger = meet(c.trigger, ball);
    const InstanceId trigger_id = trigger.id;
    frames();
    EXPECT_EQ(field(c.field), c.value);
    for (const char* other : {"tema", "fondo", "fondos"})
      if (std::string(other) != c.field) {
        EXPECT_EQ(field(other), 99) << other;
      }
    // The first result is wiped so that the second frame has to write it again; velocidad goes
    // back to its starting 1 instead of 99.
    field(c.field) = 99;
    if (std::string(c.field) == "velocidad") field(c.field) = 1;
    frames();  // still in contact: written again
    EXPECT_EQ(field(c.field), c.value);
    EXPECT_TRUE(alive(trigger_id));
    engine.destroy(ball);
    engine.destroy(trigger);
    frames();
  }
}

struct ShakeCase {
  int form;
  bool shakes;
};

class ShakeAndFlash : public FormWorld, public ::testing::WithParamInterface<ShakeCase> {};

// The flash and the loss of the trigger are the same for every form in the table; only the shake
// depends on the form, and O_ROBOT_VUELA must leave the shaker at 0.
TEST_P(ShakeAndFlash, ShakesFlashesAndUsesTheTriggerUp) {
  Instance& shaker = make(O_CONTROL_TEMBLOR, 0, 0);
  Instance& overlay = make(O_BRILLO, 0, 0);
  Instance& form = make(GetParam().form, 500, 800);
  Instance& trigger = meet(O_TEMBLOR, form);
  const InstanceId trigger_id = trigger.id;
  frames();
  EXPECT_FALSE(alive(trigger_id));
  EXPECT_STREQ(sprite_name(overlay), "S_RESPLANDOR");
  EXPECT_EQ(shaker.var[kVarTemblor], GetParam().shakes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, ShakeAndFlash,
                         ::testing::Values(ShakeCase{O_BALL, true}, ShakeCase{O_ROBOT, true},
                                           ShakeCase{O_ROBOT_VUELA, false}),
                         [](const auto& info) { return "Form" + std::to_string(info.param.form); });

TEST_F(ElementReactions, AngleTriggerEndsTheRotationAndSetsTheView) {
  // Both rows fit 45 degrees per kind counted from 170: (172 - 170) * 45 = 90 and (178 - 170) * 45
  // = 360. A full turn is kept as 360, not wrapped to 0.
  for (auto [trigger, degrees] : {std::pair{172, 90}, {178, 360}}) {
    SCOPED_TRACE(trigger);
    // One rotator of each kind is present, so the counts below show that the trigger removes both.
    make(O_CONTROL_01, 0, 0);
    make(O_CONTROL_02, 0, 0);
    Instance& ball = make(O_BALL, 500, 800);
    Instance& t = meet(trigger, ball);
    const InstanceId t_id = t.id;
    frames();
    EXPECT_EQ(engine.count(O_CONTROL_01), 0);
    EXPECT_EQ(engine.count(O_CONTROL_02), 0);
    EXPECT_FALSE(alive(t_id));
    EXPECT_EQ(gs().angle, degrees);
    EXPECT_EQ(engine.view().angle, degrees);
    engine.destroy(ball);
  }
}

TEST_F(ElementReactions, RotationTriggerBecomesTheOnlyRotator) {
  make(O_CONTROL_01, 0, 0);
  Instance& ball = make(O_BALL, 500, 800);
  Instance& t = meet(O_ROTA_ANTICONTINUA, ball);
  const InstanceId t_id = t.id;
  const int angle_before = gs().angle;
  frames();
  EXPECT_EQ(engine.count(O_CONTROL_01), 0);
  ASSERT_EQ(engine.count(O_CONTROL_02), 1);
  // The trigger is not replaced: the same instance, with the same id, has changed its kind to
  // O_CONTROL_02.
  EXPECT_EQ(engine.first(O_CONTROL_02)->id, t_id);
  // Starting from 0, the angle is 1 after the first frame and 0 again after the second.
  EXPECT_EQ(gs().angle, angle_before + 1);  // the old rotator's step ran before the reaction
  frames();
  EXPECT_EQ(gs().angle, angle_before);  // from the next step on it turns the other way
}

}  // namespace
}  // namespace ritmo::test
