// The double-jumper O_BALL_DOBLE: two presses' worth of jumps between block contacts, pulled down
// under every gravity sense.
#include "forms/ball_doble.h"

#include "forms/footing.h"
#include "forms/form_profile.h"
#include "forms/skins.h"
#include "platform/engine.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

constexpr int kJumps = 2;
constexpr double kJumpSpeed = -25;
constexpr double kPull = 3.5;

void on_create(Engine& engine, Instance& self) {
  self.var[kVarJump] = kJumps;
  show_form_look(engine, self);
}

void on_button_pressed(Engine& engine, Instance& self) {
  if (self.var[kVarJump] <= 0) return;
  self.set_vspeed(kJumpSpeed);
  self.var[kVarJump] -= 1;
  ChooseSkin(engine, self, skins::kDobleSalto, look_slot_of(O_BALL_DOBLE));
}

// The pull stops while the form rests, so it lies on a block without touching it again.
void on_step(Engine& engine, Instance& self) { pull_down_while_free(engine, self, kPull); }

}  // namespace

void refill_jumps(Engine& engine, Instance& form, Instance&) {
  form.var[kVarJump] = kJumps;
  show_form_look(engine, form);
}

FormProfile ball_doble_profile() {
  return {O_BALL_DOBLE, {{O_PAD_30, O_PAD_AIRE_BAJA}}, {}};
}

void add_ball_doble_behaviour(Engine&, Kind& kind) {
  kind.create = on_create;
  kind.button_pressed = on_button_pressed;
  kind.button_released = show_form_look;
  kind.step = on_step;
}

}  // namespace ritmo
