#include "runs/pointer_choices.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

// The star steps 50 pixels a frame toward the pointer's height: one step or two up or down.
constexpr double kStarReach[] = {-50, 50, -100, 100};

constexpr double kBulletSpeed = 25;  // as the shooter's bullets fly
constexpr double kMuzzleX = 175, kMuzzleY = 240;
constexpr std::size_t kTargetsAimedAt = 2;

Pointer whole(double x, double y) { return {std::round(x), std::round(y)}; }

Pointer centre(const Engine& engine, const Instance& i) {
  const OrientedBox b = engine.box(i);
  return {(b.min_x + b.max_x) / 2, (b.min_y + b.max_y) / 2};
}

std::vector<Pointer> star_heights(Engine& engine, const Instance& star) {
  std::vector<Pointer> heights;
  for (double d : kStarReach) {
    const double y = std::clamp(star.y + d, 0.0, double(engine.room_height()));
    if (y != star.y) heights.push_back(whole(star.x, y));
  }
  return heights;
}

// The nearest targets ahead of the muzzle. A target moves with the world, so the pointer leads it
// by what it moves while a bullet covers the distance.
std::vector<Pointer> shooter_aims(Engine& engine) {
  std::vector<const Instance*> targets;
  for (Instance* t : engine.instances(O_ENEMIGO_40))
    if (centre(engine, *t).x > kMuzzleX) targets.push_back(t);
  std::sort(targets.begin(), targets.end(),
            [](const Instance* a, const Instance* b) { return a->x < b->x; });
  std::vector<Pointer> aims;
  for (std::size_t n = 0; n < targets.size() && n < kTargetsAimedAt; ++n) {
    const Instance& t = *targets[n];
    const Pointer c = centre(engine, t);
    const double flight = std::hypot(c.x - kMuzzleX, c.y - kMuzzleY) / kBulletSpeed;
    aims.push_back(whole(c.x + (t.x - t.xprevious) * flight, c.y + (t.y - t.yprevious) * flight));
  }
  return aims;
}

std::vector<Pointer> live_notes(Engine& engine) {
  std::vector<Pointer> notes;
  for (Instance* n : engine.instances(O_DEATH_P08)) {
    const Pointer c = centre(engine, *n);
    notes.push_back(whole(c.x, c.y));
  }
  return notes;
}

}  // namespace

bool takes_pointer(int form_kind) {
  return form_kind == O_ESTRELLA || form_kind == O_OJO_DEL_MILENIO || form_kind == O_CITUS;
}

std::vector<Pointer> pointer_choices(Engine& engine, const Instance& form) {
  switch (form.kind) {
    case O_ESTRELLA: return star_heights(engine, form);
    case O_OJO_DEL_MILENIO: return shooter_aims(engine);
    case O_CITUS: return live_notes(engine);
    default: return {};
  }
}

}  // namespace ritmo
