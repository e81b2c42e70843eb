// The ball form O_BALL: jumps while the button is held on a floor, hangs while `grav` is held.
#include "forms/footing.h"
#include "forms/form_kind.h"
#include "forms/ground_forms.h"
#include "forms/shared_behaviours.h"
#include "forms/skins.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

constexpr int kLookSlot = 1;
constexpr double kJumpSpeed = 30;
constexpr int kBackspace = 8;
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

void register_ball(Engine& engine) {
  Kind& kind = define_form_kind(engine, O_BALL, "O_BALL", skins::kBall[0]);
  kind.create = [](Engine& e, Instance& self) { ChooseSkin(e, self, skins::kBall, kLookSlot); };
  kind.button_held = on_button_held;
  kind.button_released = on_button_released;
  kind.key_released[kBackspace] = [](Engine& e, Instance&) { e.goto_room("R_MENU_PRINCIPAL"); };
  kind.step = on_step;
  kind.end_step = DropTrail;
  install_reactions(engine, ball_profile());
}

}  // namespace ritmo
