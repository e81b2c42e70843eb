// The gravity ball O_BALL_GRAVITY: a press while it stands turns the gravity sense over.
#include "forms/footing.h"
#include "forms/form_profile.h"
#include "forms/skins.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

// Free under grav 1, it falls upward at 4.2 along 90, mirroring the 4.2 along 270 under grav 0.
constexpr UpwardPull kUpwardPull{4.2, 90};
constexpr double kFlipSpeed = 1;

// The speed is set away from the floor being left, using the sense read before the turn. From grav
// 0 it becomes -1 and grav 1, which class L accepts as a landing above; at speed 0 a block contact
// would kill.
void flip(Engine& engine, Instance& self) {
  GameState& gs = game_state(engine);
  const int grav = gs.grav[0];
  if (grav == kGravHeld || !is_standing(engine, self, grav)) return;
  self.set_vspeed(grav == kGravNormal ? -kFlipSpeed : kFlipSpeed);
  gs.grav[0] = grav == kGravNormal ? kGravInverted : kGravNormal;
}

}  // namespace

FormProfile ball_gravity_profile() {
  return {O_BALL_GRAVITY, {{ORBE_PAUSA, ORBE_PAUSA}, {O_PAD_AIRE_SUBE, O_PAD_AIRE_BAJA}}, {}};
}

void add_ball_gravity_behaviour(Engine&, Kind& kind) {
  kind.button_pressed = flip;
  kind.step = [](Engine& e, Instance& self) { pull_toward_floor(e, self, kUpwardPull); };
  kind.animation_end = show_form_look;
}

}  // namespace ritmo
