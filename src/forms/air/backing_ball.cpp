// The gravity-flip ball O__BACKING_BALL: every press turns the gravity sense over without touching
// the speed; its pull grows with the world speed.
#include "forms/footing.h"
#include "forms/form_profile.h"
#include "forms/skins.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

// The pull by `velocidad` 0..6: 2 + 0.4 per step of world speed.
constexpr double kPullBySpeed[] = {2, 2.4, 2.8, 3.2, 3.6, 4, 4.4};

void flip(Engine& engine, Instance&) {
  GameState& gs = game_state(engine);
  if (gs.grav[0] == kGravNormal) gs.grav[0] = kGravInverted;
  else if (gs.grav[0] == kGravInverted) gs.grav[0] = kGravNormal;
}

// Whatever supports it: only the floor above (grav 1) pulls up, the held sense pulls down.
void pull(Engine& engine, Instance& self) {
  const int v = game_state(engine).velocidad[0];
  if (v < 0 || v > 6) return;
  self.gravity = kPullBySpeed[v];
  self.gravity_direction = current_grav(engine) == kGravInverted ? 90 : 270;
}

}  // namespace

// Only the player turns gravity over: no orbs, no gravity portals, no pads.
FormProfile backing_ball_profile() {
  return {O__BACKING_BALL,
          {{ORBE_SALTO_30, ORBE_PAUSA}, {O_GRAV_ANTI, O_GRAV_NORMAL}, {O_PAD_30, O_PAD_AIRE_BAJA}},
          {}};
}

void add_backing_ball_behaviour(Engine&, Kind& kind) {
  kind.create = show_form_look;
  kind.button_pressed = flip;
  kind.step = pull;
}

}  // namespace ritmo
