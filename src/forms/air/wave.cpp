// The wave form O_WAVE: never falls; it goes straight toward its floor at one speed and away from
// it, faster, while the button is held, changing course only at a press or a release.
#include "forms/footing.h"
#include "forms/form_profile.h"
#include "forms/skins.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

// Speeds by `velocidad` 0..6: toward the floor 12 + 3v, away from it 14 + 4v.
constexpr double kTowardFloor[] = {12, 15, 18, 21, 24, 27, 30};
constexpr double kAwayFromFloor[] = {14, 18, 22, 26, 30, 34, 38};

// The descending look goes with direction 270 and the ascending one with 90, whatever the sense;
// the speed is read only here, so a speed trigger shows at the next press or release.
void set_course(Engine& engine, Instance& self, bool away) {
  const int grav = current_grav(engine);
  if (grav != kGravNormal && grav != kGravInverted) return;
  const bool down = (grav == kGravNormal) != away;
  ChooseSkin(engine, self, down ? skins::kWave : skins::kAntiWave, look_slot_of(O_WAVE));
  const int v = game_state(engine).velocidad[0];
  if (v < 0 || v > 6) return;
  self.set_motion(down ? 270 : 90, (away ? kAwayFromFloor : kTowardFloor)[v]);
}

void toward_floor(Engine& engine, Instance& self) { set_course(engine, self, false); }
void away_from_floor(Engine& engine, Instance& self) { set_course(engine, self, true); }

}  // namespace

// It slips past hazard 11, and has no pause orb and no pads.
FormProfile wave_profile() {
  return {O_WAVE,
          {{O_ENEMIGO_11, O_ENEMIGO_11},
           {ORBE_PAUSA, ORBE_PAUSA},
           {O_PAD_30, O_PAD_AIRE_BAJA}},
          {}};
}

// Its two trail pieces, at the step and at the end step, come from its row of the form table.
void add_wave_behaviour(Engine&, Kind& kind) {
  kind.create = toward_floor;
  kind.button_pressed = away_from_floor;
  kind.button_released = toward_floor;
}

}  // namespace ritmo
