// R4..R11: the value, effect and view triggers.
#include "forms/reaction_runs.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"
#include "world/view_effects.h"

namespace ritmo {

namespace {
constexpr int kShakeFrames = 4;
constexpr int kDegreesPerAngleTrigger = 45;
}  // namespace

// The trigger is not used up; a further overlap just writes the same number again.
void react_theme_trigger(Engine& engine, Instance&, Instance& trigger) {
  game_state(engine).tema[0] = trigger.kind - O_TEMA_BLANCO;
}

void react_background_low(Engine& engine, Instance&, Instance& trigger) {
  game_state(engine).fondo[0] = trigger.kind - O_FONDO_00;
}

// Writes `fondos`, not `fondo`, so the picture background's number stays as it was.
void react_solid_background(Engine& engine, Instance&, Instance& trigger) {
  game_state(engine).fondos[0] = trigger.kind - O_FONDO_SOLIDO_00;
}

// The background triggers 16..30 sit after the solid-background run, hence the offset of 139.
void react_background_high(Engine& engine, Instance&, Instance& trigger) {
  // This needs the numbers to run on without a gap: the solid run takes differences 0 to 15, so
  // O_FONDO_16 gives 16 and O_FONDO_30 gives 30.
  game_state(engine).fondo[0] = trigger.kind - O_FONDO_SOLIDO_00;
}

// The flash is a function of its own so that a profile can use it alone, as the flying robot's
// does.
void react_shake_flash(Engine& engine, Instance& form, Instance& trigger) {
  scr_Temblor(engine, kShakeFrames);
  flash_without_shake(engine, form, trigger);
}

void flash_without_shake(Engine& engine, Instance&, Instance& trigger) {
  engine.destroy(trigger);
  start_flash(engine);
}

void react_view_angle(Engine& engine, Instance&, Instance& trigger) {
  // Counts from the shake trigger, which must sit directly before O_ANGULO_045: a difference of 1
  // gives 45 degrees, 8 gives 360. The kind is read before the trigger is destroyed.
  const int angle = kDegreesPerAngleTrigger * (trigger.kind - O_TEMBLOR);
  // Running rotators go first, so that none turns the view on from the fixed angle.
  destroy_view_rotators(engine);
  engine.destroy(trigger);
  set_view_angle(engine, angle);
}

void react_rotation(Engine& engine, Instance&, Instance& trigger) { start_rotation(engine, trigger); }

void react_speed_trigger(Engine& engine, Instance&, Instance& trigger) {
  game_state(engine).velocidad[0] = trigger.kind - O_VELOCIDAD_0;
}

}  // namespace ritmo
