// The ball form O_BALL: jumps while the button is held on a floor, hangs while `grav` is held.
#include "assets/room_names.h"
#include "forms/footing.h"
#include "forms/form_profile.h"
#include "forms/skins.h"
#include "platform/engine.h"
#include "platform/key_codes.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

constexpr double kJumpSpeed = 30;
// Toward the floor above the ball pulls by a negative amount downward.
constexpr UpwardPull kUpwardPull{-4.2, 270};

void on_button_held(Engine& engine, Instance& self) {
  const int grav = current_grav(engine);
  if (!is_standing(engine, self, grav)) return;
  self.set_vspeed(grav == kGravNormal ? -kJumpSpeed : kJumpSpeed);
}

void on_button_released(Engine& engine, Instance&) {
  GameState& gs = game_state(engine);
  if (gs.grav[0] == kGravHeld) gs.grav[0] = kGravNormal;
}

void on_step(Engine& engine, Instance& self) {
  pull_toward_floor(engine, self, kUpwardPull);
  if (current_grav(engine) == kGravHeld) {
    self.set_motion(0, 0);
    self.gravity = 0;
    self.gravity_direction = 0;
  }
}

}  // namespace

FormProfile ball_profile() { return {O_BALL, {}, {}}; }

void add_ball_behaviour(Engine&, Kind& kind) {
  kind.create = show_form_look;
  kind.button_held = on_button_held;
  kind.button_released = on_button_released;
  kind.key_released[kKeyBackspace] = [](Engine& e, Instance&) { e.goto_room(kMainMenuRoom); };
  kind.step = on_step;
}

}  // namespace ritmo
