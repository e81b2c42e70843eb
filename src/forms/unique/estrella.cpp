// The star O_ESTRELLA: while the button is held it steps toward the pointer's height on the
// player's column; otherwise it stands still. Any block kills it.
#include "forms/form_profile.h"
#include "forms/skins.h"
#include "platform/engine.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

constexpr double kColumnX = 250;
constexpr double kStepLength = 50;

// One step of at most 50 pixels, skipped (not shortened) when its end would overlap a solid.
void follow_pointer(Engine& engine, Instance& self) {
  engine.step_toward(self, kColumnX, engine.pointer_y(), kStepLength);
}

}  // namespace

// No orbs, gravity portals or pads: the star never touches the gravity sense.
FormProfile estrella_profile() {
  return {O_ESTRELLA,
          {{ORBE_SALTO_30, ORBE_PAUSA}, {O_GRAV_ANTI, O_GRAV_NORMAL}, {O_PAD_30, O_PAD_AIRE_BAJA}},
          {}};
}

void add_estrella_behaviour(Engine&, Kind& kind) {
  kind.create = show_form_look;
  kind.button_held = follow_pointer;
}

}  // namespace ritmo
