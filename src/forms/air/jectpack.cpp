// The jetpack form O_JECTPACK: climbs on every frame the button is held, falls when it is let go;
// its pull is downward whatever the gravity sense.
#include "forms/footing.h"
#include "forms/form_profile.h"
#include "forms/skins.h"
#include "platform/engine.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {
constexpr double kPull = 4;
constexpr double kClimbSpeed = -25;
}  // namespace

FormProfile jectpack_profile() { return {O_JECTPACK, {{O_PAD_30, O_PAD_AIRE_BAJA}}, {}}; }

void add_jectpack_behaviour(Engine&, Kind& kind) {
  kind.create = show_form_look;
  kind.step = [](Engine& e, Instance& self) { pull_down_while_free(e, self, kPull); };
  kind.button_held = [](Engine&, Instance& self) { self.set_vspeed(kClimbSpeed); };
}

}  // namespace ritmo
