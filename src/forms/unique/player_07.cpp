// The two-lane form O_PLAYER_07: it stands in the upper or the lower lane on the player's column,
// the lane being the gravity sense, and each press jumps it to the other lane.
#include "forms/footing.h"
#include "forms/form_profile.h"
#include "forms/skins.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

constexpr double kColumnX = 250;
constexpr double kUpperLaneY = 122, kLowerLaneY = 378;

void on_create(Engine& engine, Instance& self) {
  game_state(engine).grav[0] = kGravNormal;
  show_form_look(engine, self);
}

// A held gravity sense, set by some earlier form, leaves the lane as it is.
void swap_lane(Engine& engine, Instance&) {
  int& grav = game_state(engine).grav[0];
  if (grav == kGravNormal) grav = kGravInverted;
  else if (grav == kGravInverted) grav = kGravNormal;
}

// Set directly, without travel or a test for solids: whatever moved it is undone here.
void take_lane(Engine& engine, Instance& self) {
  const int grav = current_grav(engine);
  if (grav != kGravNormal && grav != kGravInverted) return;
  self.x = kColumnX;
  self.y = grav == kGravNormal ? kUpperLaneY : kLowerLaneY;
}

}  // namespace

// Five hazards and block 92 pass through it; it has no orbs, gravity portals or pads, since
// the gravity sense is its lane.
FormProfile player_07_profile() {
  return {O_PLAYER_07,
          {{O_ENEMIGO_12, O_ENEMIGO_13},
           {O_ENEMIGO_18, O_ENEMIGO_18},
           {O_ENEMIGO_27, O_ENEMIGO_27},
           {O_ENEMIGO_39, O_ENEMIGO_39},
           {ORBE_SALTO_30, ORBE_PAUSA},
           {O_GRAV_ANTI, O_GRAV_NORMAL},
           {O_PAD_30, O_PAD_AIRE_BAJA}},
          {}};
}

void add_player_07_behaviour(Engine&, Kind& kind) {
  kind.create = on_create;
  kind.button_pressed = swap_lane;
  kind.step = take_lane;
}

}  // namespace ritmo
