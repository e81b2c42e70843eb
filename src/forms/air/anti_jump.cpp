// The anti-jump form O_ANTI_JUMP: a press shrinks it, the release grows it back and jumps, on a
// block or in the air alike; its pull is downward whatever the gravity sense.
#include "forms/air/anti_jump.h"
#include "forms/footing.h"
#include "forms/form_profile.h"
#include "forms/skins.h"
#include "platform/engine.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

constexpr double kPull = 4;
// Its picture shrinks about its centre (kAntiJumpShrunk), so a form that landed shrunk grows back
// 21 pixels into its floor: less than the jump that comes with the growth lifts it in that same
// frame.

void set_size(Instance& self, double scale) {
  self.image_xscale = self.image_yscale = scale;
  self.image_angle = 0;
}

void jump(Engine&, Instance& self) {
  self.set_vspeed(-kAntiJumpSpeed);
  set_size(self, 1);
}

}  // namespace

// It has no pads and no size applier: its size is the button's alone.
FormProfile anti_jump_profile() {
  return {O_ANTI_JUMP, {{O_PAD_30, O_PAD_AIRE_BAJA}, {O_ZONA_SCALA, O_ZONA_SCALA}}, {}};
}

void add_anti_jump_behaviour(Engine&, Kind& kind) {
  kind.create = show_form_look;
  kind.step = [](Engine& e, Instance& self) { pull_down_while_free(e, self, kPull); };
  kind.button_pressed = [](Engine&, Instance& self) { set_size(self, kAntiJumpShrunk); };
  kind.button_released = jump;
}

}  // namespace ritmo
