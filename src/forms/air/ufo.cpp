// The UFO form O_UFO: every press kicks it away from its floor, a light pull draws it back; a
// release ends a held gravity sense.
#include "forms/footing.h"
#include "forms/form_profile.h"
#include "forms/skins.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

constexpr double kKick = 17;
constexpr Pull kDown{2, 270}, kUp{2, 90};

// Set, not added: a press mid-flight replaces the speed it had.
void kick(Engine& engine, Instance& self) {
  const int grav = current_grav(engine);
  if (grav == kGravNormal) self.set_vspeed(-kKick);
  if (grav == kGravInverted) self.set_vspeed(kKick);
}

void end_held_gravity(Engine& engine, Instance&) {
  GameState& gs = game_state(engine);
  if (gs.grav[0] == kGravHeld) gs.grav[0] = kGravNormal;
}

}  // namespace

FormProfile ufo_profile() {
  return {O_UFO, {{ORBE_PAUSA, ORBE_PAUSA}, {O_PAD_30, O_PAD_AIRE_BAJA}}, {}};
}

// No creation handler: it shows the kind's own picture until its first animation ends.
void add_ufo_behaviour(Engine&, Kind& kind) {
  kind.button_pressed = kick;
  kind.button_released = end_held_gravity;
  kind.step = [](Engine& e, Instance& self) { pull_toward_floor(e, self, kDown, kUp); };
  kind.animation_end = show_form_look;
}

}  // namespace ritmo
