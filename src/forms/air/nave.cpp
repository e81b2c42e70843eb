// The ship form O_NAVE: a light pull toward its floor while the button is up and the same pull
// away from it while the button is held; the speed builds up without limit.
#include "forms/footing.h"
#include "forms/form_profile.h"
#include "forms/form_table.h"
#include "forms/form_vars.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

constexpr double kPull = 1.2;
constexpr double kOrbKick = 20;  // its gravity-push orb throws softer than the run's

// Always along 270: a negative amount pulls up.
void set_pull(Engine& engine, Instance& self, bool away) {
  const int grav = current_grav(engine);
  if (grav != kGravNormal && grav != kGravInverted) return;
  const bool down = (grav == kGravNormal) != away;
  self.gravity = down ? kPull : -kPull;
  self.gravity_direction = 270;
}

void show_look(Engine& engine, Instance& self, bool inverted) {
  const FormRow& row = form_row(O_NAVE);
  ChooseSkin(engine, self, *(inverted ? row.looks.inverted : row.looks.normal), row.look_slot);
}

// Held or not, the reaction records the button in `key`; nothing fires with it up.
bool button_held(Engine& engine, Instance& self) {
  const bool held = engine.pointer_held();
  self.var[kVarKey] = held ? 1 : 0;
  return held;
}

// The gravity portals as the run has them, and the look of the new sense at once.
void gravity_portal(Engine& engine, Instance& self, Instance& portal) {
  react_gravity_portal(engine, self, portal);
  show_look(engine, self, current_grav(engine) == kGravInverted);
}

// The gravity orb turns the sense over, a held sense ending in the normal one.
void gravity_orb(Engine& engine, Instance& self, Instance& orb) {
  if (!button_held(engine, self)) return;
  GameState& gs = game_state(engine);
  gs.grav[0] = gs.grav[0] == kGravNormal ? kGravInverted : kGravNormal;
  engine.change_kind(orb, ORBE_NEGRO);
  show_look(engine, self, gs.grav[0] == kGravInverted);
}

// Under a held sense the push orb fires nothing and only shows the normal look.
void push_orb(Engine& engine, Instance& self, Instance& orb) {
  if (!button_held(engine, self)) return;
  GameState& gs = game_state(engine);
  if (gs.grav[0] == kGravNormal || gs.grav[0] == kGravInverted) {
    const bool was_normal = gs.grav[0] == kGravNormal;
    self.set_vspeed(was_normal ? kOrbKick : -kOrbKick);
    gs.grav[0] = was_normal ? kGravInverted : kGravNormal;
    engine.change_kind(orb, ORBE_NEGRO);
  }
  show_look(engine, self, gs.grav[0] == kGravInverted);
}

}  // namespace

FormProfile nave_profile() {
  return {O_NAVE,
          {{ORBE_PAUSA, ORBE_PAUSA}, {O_PAD_30, O_PAD_AIRE_BAJA}},
          {{{ORBE_GRAVEDAD, ORBE_GRAVEDAD}, "gravity orb with its look", gravity_orb},
           {{ORBE_GRAVEDAD_EMPUJE, ORBE_GRAVEDAD_EMPUJE}, "push orb of 20 with its look", push_orb},
           {{O_GRAV_ANTI, O_GRAV_NORMAL}, "gravity portal with its look", gravity_portal}}};
}

// No creation handler: no pull until its first end step, the kind's own picture until its first
// animation ends. The thrust of a held frame stands in for the pull in that frame's motion.
void add_nave_behaviour(Engine&, Kind& kind) {
  kind.button_held = [](Engine& e, Instance& self) { set_pull(e, self, true); };
  kind.end_step = [](Engine& e, Instance& self) { set_pull(e, self, false); };
  kind.animation_end = show_form_look;
}

}  // namespace ritmo
