/*
 * Creates what a form leaves behind when it moves, dies or changes, and destroys the instances
 * that are finished. Reactions call the death and the change of form, after which the old form
 * must not be used.
 */
#include "forms/shared_behaviours.h"

#include "platform/engine.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {
constexpr double kTrailSpeed = 18;
constexpr double kDeathDrift = 3;
constexpr int kBurstColour = 16776960;  // cyan, blue in the top byte
}  // namespace

void DropTrail(Engine& engine, Instance& form) {
  engine.create(O_Estela_Wave, form.x, form.y, kTrailSpeed, 180);
}

void DropTrailAtStep(Engine& engine, Instance& form) {
  Instance& piece = engine.create(O_Estela_Wave, form.x, form.y, kTrailSpeed, 180);
  const Kind* trail = engine.find_kind(O_Estela_Wave);  // only read: the engine need not follow it
  double direction = 0, speed = 0;
  // If the kind has no step motion, or the call returns false, the piece keeps its 18 to the left.
  if (trail && trail->step_motion && (*trail->step_motion)(engine, direction, speed))
    piece.set_motion(direction, speed);
}

void KillPlayer(Engine& engine, Instance& form) {
  const double x = form.x, y = form.y;
  engine.create(O_MUERTE, x, y, kDeathDrift, 180);
  engine.effect({.type = EffectType::Ellipse, .size = EffectSize::Small, .colour = kBurstColour,
                 .x = x, .y = y, .above = false});
  engine.destroy(form);
}

void ChangeForm(Engine& engine, Instance& form, Instance& portal, int new_form, double x, double y) {
  // The old form and the portal still exist while the new form's creation runs, so two forms are
  // present for a moment, even of one kind when the tap form takes its own portal.
  engine.create(new_form, x, y, 0, 0);
  engine.destroy(form);
  engine.destroy(portal);
}

}  // namespace ritmo
