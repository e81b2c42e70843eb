/*
 * Reads the gravity sense and probes one pixel beside a form to tell whether it rests on something
 * solid, then sets its pull from that. The pulls only write the form's gravity amount and
 * direction, leaving its speed alone, and are meant to be renewed at each step.
 */
#include "forms/footing.h"

#include "platform/engine.h"
#include "state/game_state.h"

namespace ritmo {

namespace {
constexpr double kGroundPull = 4.2;
}

int current_grav(Engine& engine) { return game_state(engine).grav[0]; }

bool is_free(Engine& engine, const Instance& form, double x, double y) {
  return engine.place_free(form, x, y);
}

bool is_standing(Engine& engine, const Instance& form, int grav) {
  if (grav == kGravNormal) return !is_free(engine, form, form.x, form.y + 1);
  if (grav == kGravInverted) return !is_free(engine, form, form.x, form.y - 1);
  return false;
}

void pull_toward_floor(Engine& engine, Instance& form, Pull down, Pull up) {
  const int grav = current_grav(engine);
  if (grav == kGravNormal && is_free(engine, form, form.x, form.y + 1)) {
    form.gravity = down.amount;
    form.gravity_direction = down.direction;
  } else if (grav == kGravInverted && is_free(engine, form, form.x, form.y - 1)) {
    // Amount and direction work as a pair: -4.2 along 270 pulls upward just as 4.2 along 90 does.
    form.gravity = up.amount;
    form.gravity_direction = up.direction;
  }
}

void pull_toward_floor(Engine& engine, Instance& form, UpwardPull up) {
  pull_toward_floor(engine, form, {kGroundPull, 270}, up);
}

void pull_down_while_free(Engine& engine, Instance& form, double amount) {
  // Unlike the pull toward the floor, this one is cleared at rest.
  form.gravity = is_free(engine, form, form.x, form.y + 1) ? amount : 0;
  form.gravity_direction = 270;
}

}  // namespace ritmo
