// Each air and unique form against one element of every run it has, lacks or varies: what
// becomes of the form and of the element, the gravity sense, the size and the speed after the
// frame of contact. A twin of the form, far from the element, shows what the frame does without
// it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "form_world.h"
#include "frontend/frontend_numbers.h"

namespace ritmo::test {
namespace {

enum class Form { Lives, Dies, Becomes };
enum class Element { Stays, Gone, Turns };

struct Departure {
  int form;
  int element;
  int grav = 0;
  bool held = false;
  Form fate = Form::Lives;
  int becomes = -1;  // the new form's kind, for Becomes
  Element left = Element::Stays;
  int turns = -1;  // the element's new kind, for Turns
  std::optional<int> grav_after;  // none: the sense it started with
  std::optional<double> vspeed;   // none: the twin's
  double scale = 1;               // `scala` is 1 (small) in every case
};

void PrintTo(const Departure& d, std::ostream* os) {
  *os << "form " << d.form << " element " << d.element << " grav " << d.grav
      << (d.held ? " held" : "");
}

class Departures : public FormWorld, public ::testing::WithParamInterface<Departure> {};

// The lane, shooter and tap forms put themselves in place, when made or at their first step:
// they settle there before the element comes, and have no twin, which would stand in the same
// place; they never move.
bool places_itself(int form) {
  return form == O_PLAYER_07 || form == O_OJO_DEL_MILENIO || form == O_CITUS;
}

TEST_P(Departures, TheFrameOfContact) {
  const Departure& d = GetParam();
  gs().grav[0] = d.grav;
  gs().scala[0] = 1;
  Instance& form = make(d.form, 500, 800);
  const bool settles = places_itself(d.form);
  if (settles) frames();
  const Instance* twin = settles ? nullptr : &make(d.form, 500, 1600);
  const InstanceId form_id = form.id;
  Instance& element = meet(d.element, form);
  const InstanceId element_id = element.id;
  // Held without a press: the orbs see the button, the press handlers stay out of it.
  engine.input_reset(d.held);
  frames();
  if (twin) {
    ASSERT_TRUE(alive(twin->id));
  }
  switch (d.fate) {
    case Form::Lives:
      ASSERT_TRUE(alive(form_id));
      EXPECT_EQ(form.kind, d.form);
      EXPECT_NEAR(form.vspeed, d.vspeed.value_or(twin ? twin->vspeed : 0), 1e-9);
      EXPECT_EQ(form.image_xscale, d.scale);
      break;
    case Form::Dies:
      EXPECT_FALSE(alive(form_id));
      EXPECT_EQ(engine.count(O_MUERTE), 1);
      break;
    case Form::Becomes:
      EXPECT_FALSE(alive(form_id));
      EXPECT_EQ(engine.count(d.becomes), twin && d.becomes == d.form ? 2 : 1);
      break;
  }
  switch (d.left) {
    case Element::Stays:
      ASSERT_TRUE(alive(element_id));
      EXPECT_EQ(element.kind, d.element);
      break;
    case Element::Gone: EXPECT_FALSE(alive(element_id)); break;
    case Element::Turns:
      ASSERT_TRUE(alive(element_id));
      EXPECT_EQ(element.kind, d.turns);
      break;
  }
  EXPECT_EQ(gs().grav[0], d.grav_after.value_or(d.grav));
}

// What every air form shares; the rows of each form below add or replace what it departs in.
std::vector<Departure> shared_rows(int f) {
  using enum Form;
  using enum Element;
  std::vector<Departure> rows = {
      {.form = f, .element = O_PLAYER_C_08, .fate = Becomes, .becomes = O_CITUS, .left = Gone},
      {.form = f, .element = O_ENEMIGO_01, .fate = Dies},
      {.form = f, .element = O_ENEMIGO_40, .fate = Dies},
      {.form = f, .element = O_PISO_01 + 1, .vspeed = 0},
      {.form = f, .element = O_TEMA_01},
      {.form = f, .element = O_TEMBLOR, .left = Gone},
      {.form = f, .element = O_ANGULO_045 + 1, .left = Gone},
      {.form = f, .element = O_ROTA_CONTINUA, .left = Turns, .turns = O_CONTROL_01},
      {.form = f, .element = O_VELOCIDAD_0 + 3},
      {.form = f, .element = ORBE_SALTO_30},  // the button up: usable still
      {.form = f, .element = O_PAD_30},
      {.form = f, .element = O_PAD_GRAV},
      {.form = f, .element = O_PAD_AIRE_SUBE},
      {.form = f, .element = O_MONEDA_MAS, .left = Turns, .turns = O_MONEDA_DEATH},
      {.form = f, .element = O_CHECK_POINT, .left = Gone},
  };
  for (int grav : {0, 1, 2})
    rows.push_back({.form = f, .element = O_PISO_01, .grav = grav, .vspeed = 0});
  return rows;
}

// The orbs, the pause orb, a gravity portal and the size applier as the run has them.
std::vector<Departure> run_orbs_and_portals(int f) {
  using enum Element;
  return {
      {.form = f, .element = ORBE_SALTO_30, .held = true, .left = Turns, .turns = ORBE_NEGRO,
       .vspeed = -30},
      {.form = f, .element = ORBE_SALTO_30, .grav = 2, .held = true},
      {.form = f, .element = ORBE_GRAVEDAD, .held = true, .left = Turns, .turns = ORBE_NEGRO,
       .grav_after = 1},
      {.form = f, .element = ORBE_GRAVEDAD_EMPUJE, .held = true, .left = Turns,
       .turns = ORBE_NEGRO, .grav_after = 1, .vspeed = 30},
      {.form = f, .element = ORBE_GRAVEDAD_EMPUJE, .grav = 1, .held = true, .left = Turns,
       .turns = ORBE_NEGRO, .grav_after = 0, .vspeed = -30},
      {.form = f, .element = O_GRAV_ANTI, .left = Turns, .turns = O_PORTAL_USADO, .grav_after = 1},
      {.form = f, .element = O_GRAV_NORMAL, .grav = 2, .left = Turns, .turns = O_PORTAL_USADO,
       .grav_after = 0},
  };
}

Departure pause_orb_fires(int f) {
  return {.form = f, .element = ORBE_PAUSA, .held = true, .left = Element::Turns,
          .turns = ORBE_NEGRO, .grav_after = 2};
}
Departure pause_orb_passed(int f) { return {.form = f, .element = ORBE_PAUSA, .held = true}; }
Departure own_portal(int f, int portal) { return {.form = f, .element = portal}; }
Departure sized(int f) { return {.form = f, .element = O_ZONA_SCALA, .scale = 0.5}; }
Departure hazard_47_kills(int f) {
  return {.form = f, .element = O_ENEMIGO_11, .fate = Form::Dies};
}

std::vector<Departure> cases() {
  std::vector<Departure> all;
  auto add = [&](std::vector<Departure> rows) { all.insert(all.end(), rows.begin(), rows.end()); };
  // Anti-jump and jetpack: every run but the pads; the anti-jump has no size applier either.
  for (int f : {O_ANTI_JUMP, O_JECTPACK}) {
    add(shared_rows(f));
    add(run_orbs_and_portals(f));
    add({pause_orb_fires(f), hazard_47_kills(f)});
  }
  add({own_portal(O_ANTI_JUMP, O_PLAYER_C_02), {.form = O_ANTI_JUMP, .element = O_ZONA_SCALA},
       own_portal(O_JECTPACK, O_PLAYER_C_03), sized(O_JECTPACK)});
  // UFO and wave: no pause orb; the wave slips past hazard 47.
  for (int f : {O_UFO, O_WAVE}) {
    add(shared_rows(f));
    add(run_orbs_and_portals(f));
    add({pause_orb_passed(f), sized(f)});
  }
  add({own_portal(O_UFO, O_PLAYER_C_11), hazard_47_kills(O_UFO),
       own_portal(O_WAVE, O_PLAYER_C_13), {.form = O_WAVE, .element = O_ENEMIGO_11}});
  // The gravity-flip ball: no orbs, no gravity portals, nothing spent.
  add(shared_rows(O__BACKING_BALL));
  for (int orb = ORBE_SALTO_30; orb <= ORBE_PAUSA; ++orb)
    add({{.form = O__BACKING_BALL, .element = orb, .held = true}});
  add({{.form = O__BACKING_BALL, .element = O_GRAV_ANTI},
       {.form = O__BACKING_BALL, .element = O_GRAV_NORMAL, .grav = 1},
       own_portal(O__BACKING_BALL, O_PLAYER_C_05), sized(O__BACKING_BALL),
       hazard_47_kills(O__BACKING_BALL)});
  // The ship: its own push of 20, a push orb under held gravity that spends nothing.
  {
    using enum Element;
    const int f = O_NAVE;
    add(shared_rows(f));
    add({{.form = f, .element = ORBE_SALTO_30, .held = true, .left = Turns, .turns = ORBE_NEGRO,
          .vspeed = -30},
         {.form = f, .element = ORBE_GRAVEDAD, .held = true, .left = Turns, .turns = ORBE_NEGRO,
          .grav_after = 1},
         {.form = f, .element = ORBE_GRAVEDAD, .grav = 2, .held = true, .left = Turns,
          .turns = ORBE_NEGRO, .grav_after = 0},
         {.form = f, .element = ORBE_GRAVEDAD, .grav = 1},
         {.form = f, .element = ORBE_GRAVEDAD_EMPUJE, .held = true, .left = Turns,
          .turns = ORBE_NEGRO, .grav_after = 1, .vspeed = 20},
         {.form = f, .element = ORBE_GRAVEDAD_EMPUJE, .grav = 1, .held = true, .left = Turns,
          .turns = ORBE_NEGRO, .grav_after = 0, .vspeed = -20},
         {.form = f, .element = ORBE_GRAVEDAD_EMPUJE, .grav = 2, .held = true},
         {.form = f, .element = O_GRAV_ANTI, .grav = 1, .left = Turns, .turns = O_PORTAL_USADO,
          .grav_after = 1},
         {.form = f, .element = O_GRAV_NORMAL, .grav = 2, .left = Turns, .turns = O_PORTAL_USADO,
          .grav_after = 0},
         pause_orb_passed(f), own_portal(f, O_PLAYER_C_14), sized(f), hazard_47_kills(f)});
  }
  return all;
}

// The unique forms: each row says what the form does with one element; the triggers and the
// progression pieces act on all five alike, the shooter's rotation trigger aside.
std::vector<Departure> unique_cases() {
  using enum Form;
  using enum Element;
  std::vector<Departure> all;
  auto add = [&](std::vector<Departure> rows) { all.insert(all.end(), rows.begin(), rows.end()); };
  for (int f : {O_ESTRELLA, O_SPIDER, O_PLAYER_07, O_OJO_DEL_MILENIO, O_CITUS}) {
    const double scale = f == O_SPIDER ? 0.5 : 1;  // the spider takes the size at every begin step
    add({{.form = f, .element = O_TEMA_01, .scale = scale},
         {.form = f, .element = O_TEMBLOR, .left = Gone, .scale = scale},
         {.form = f, .element = O_ANGULO_045 + 1, .left = Gone, .scale = scale},
         {.form = f, .element = O_ROTA_ANTICONTINUA, .left = Turns, .turns = O_CONTROL_02,
          .scale = scale},
         {.form = f, .element = O_VELOCIDAD_0 + 3, .scale = scale},
         {.form = f, .element = O_MONEDA_MAS, .left = Turns, .turns = O_MONEDA_DEATH,
          .scale = scale},
         {.form = f, .element = O_CHECK_POINT, .left = Gone, .scale = scale},
         {.form = f, .element = O_PLAYER_C_08, .fate = Becomes, .becomes = O_CITUS, .left = Gone},
         {.form = f, .element = O_ENEMIGO_40, .fate = Dies}});
    if (f != O_OJO_DEL_MILENIO)
      add({{.form = f, .element = O_ROTA_CONTINUA, .left = Turns, .turns = O_CONTROL_01,
            .scale = scale}});
  }
  // The star: dies on every block; no orbs, gravity portals or pads.
  {
    const int f = O_ESTRELLA;
    add({{.form = f, .element = O_PLAYER_C_06},
         {.form = f, .element = O_ENEMIGO_01, .fate = Dies},
         {.form = f, .element = O_PISO_01, .fate = Dies},
         {.form = f, .element = O_PISO_01, .grav = 1, .fate = Dies},
         {.form = f, .element = O_PISO_01, .grav = 2, .fate = Dies},
         {.form = f, .element = O_PISO_30, .fate = Dies},
         {.form = f, .element = ORBE_SALTO_30, .held = true},
         {.form = f, .element = ORBE_GRAVEDAD, .held = true},
         {.form = f, .element = ORBE_PAUSA, .held = true},
         {.form = f, .element = O_GRAV_ANTI},
         {.form = f, .element = O_PAD_30},
         {.form = f, .element = O_PAD_GRAV},
         {.form = f, .element = O_PAD_AIRE_SUBE},
         {.form = f, .element = O_SCALA_GRANDE, .left = Turns, .turns = O_PORTAL_USADO},
         {.form = f, .element = O_ZONA_SCALA, .scale = 0.5}});
  }
  // The two-lane form: five hazards and block 92 pass; no orbs, gravity portals or pads.
  {
    const int f = O_PLAYER_07;
    add({{.form = f, .element = O_PLAYER_C_07},
         {.form = f, .element = O_ENEMIGO_01, .fate = Dies},
         {.form = f, .element = O_ENEMIGO_12},
         {.form = f, .element = O_ENEMIGO_39},
         {.form = f, .element = O_PISO_01, .fate = Dies},
         {.form = f, .element = O_PISO_16},
         {.form = f, .element = O_PISO_30, .fate = Dies},
         {.form = f, .element = ORBE_SALTO_30, .held = true},
         {.form = f, .element = ORBE_PAUSA, .held = true},
         {.form = f, .element = O_GRAV_ANTI},
         {.form = f, .element = O_PAD_30},
         {.form = f, .element = O_PAD_AIRE_SUBE},
         {.form = f, .element = O_SCALA_PEQUE, .left = Turns, .turns = O_PORTAL_USADO},
         {.form = f, .element = O_ZONA_SCALA, .scale = 0.5}});
  }
  // The spider: stopped by blocks (block 77 not at all under held gravity), the orbs and gravity
  // portals as the runs have them, no pause orb, pads or size applier.
  {
    const int f = O_SPIDER;
    const double s = 0.5;
    add({{.form = f, .element = O_PLAYER_C_15, .scale = s},
         {.form = f, .element = O_ENEMIGO_01, .fate = Dies},
         {.form = f, .element = O_PISO_01, .vspeed = 0, .scale = s},
         {.form = f, .element = O_PISO_01, .grav = 1, .vspeed = 0, .scale = s},
         {.form = f, .element = O_PISO_01, .grav = 2, .scale = s},
         {.form = f, .element = O_PISO_30, .grav = 2, .vspeed = 0, .scale = s},
         {.form = f, .element = ORBE_SALTO_30, .held = true, .left = Turns, .turns = ORBE_NEGRO,
          .vspeed = -30, .scale = s},
         {.form = f, .element = ORBE_GRAVEDAD, .held = true, .left = Turns, .turns = ORBE_NEGRO,
          .grav_after = 1, .scale = s},
         {.form = f, .element = ORBE_PAUSA, .held = true, .scale = s},
         {.form = f, .element = O_GRAV_ANTI, .left = Turns, .turns = O_PORTAL_USADO,
          .grav_after = 1, .scale = s},
         {.form = f, .element = O_PAD_30, .scale = s},
         {.form = f, .element = O_PAD_AIRE_SUBE, .scale = s},
         {.form = f, .element = O_ZONA_SCALA, .scale = s}});
  }
  // The shooter: passes every hazard but 76 and every block; no orbs, gravity portals or pads;
  // the continuous rotation trigger is used up.
  {
    const int f = O_OJO_DEL_MILENIO;
    add({{.form = f, .element = O_PLAYER_C_04},
         {.form = f, .element = O_ENEMIGO_01},
         {.form = f, .element = O_ENEMIGO_39},
         {.form = f, .element = O_PISO_01},
         {.form = f, .element = O_PISO_30},
         {.form = f, .element = O_ROTA_CONTINUA, .left = Gone},
         {.form = f, .element = ORBE_SALTO_30, .held = true},
         {.form = f, .element = O_GRAV_ANTI},
         {.form = f, .element = O_PAD_30},
         {.form = f, .element = O_SCALA_PEQUE, .left = Turns, .turns = O_PORTAL_USADO},
         {.form = f, .element = O_ZONA_SCALA, .scale = 0.5}});
  }
  // The tap form: dies on 67..74 and 76 only, passes every block, takes its own portal, and has
  // no orbs, size or gravity portals, pads or size applier.
  {
    const int f = O_CITUS;
    add({{.form = f, .element = O_ENEMIGO_01},
         {.form = f, .element = O_ENEMIGO_30},
         {.form = f, .element = O_ENEMIGO_31, .fate = Dies},
         {.form = f, .element = O_ENEMIGO_38, .fate = Dies},
         {.form = f, .element = O_ENEMIGO_39},
         {.form = f, .element = O_PISO_01},
         {.form = f, .element = O_PISO_30},
         {.form = f, .element = ORBE_SALTO_30, .held = true},
         {.form = f, .element = ORBE_PAUSA, .held = true},
         {.form = f, .element = O_SCALA_PEQUE},
         {.form = f, .element = O_GRAV_ANTI},
         {.form = f, .element = O_PAD_30},
         {.form = f, .element = O_PAD_AIRE_SUBE},
         {.form = f, .element = O_ZONA_SCALA}});
  }
  return all;
}

std::string case_name(const ::testing::TestParamInfo<Departure>& info) {
  const Departure& d = info.param;
  return "Form" + std::to_string(d.form) + "Meets" + std::to_string(d.element) + "Grav" +
         std::to_string(d.grav) + (d.held ? "Held" : "");
}

INSTANTIATE_TEST_SUITE_P(UniqueForms, Departures, ::testing::ValuesIn(unique_cases()),
                         case_name);

INSTANTIATE_TEST_SUITE_P(AirForms, Departures, ::testing::ValuesIn(cases()),
                         case_name);

}  // namespace
}  // namespace ritmo::test
