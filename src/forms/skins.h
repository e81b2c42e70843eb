#pragma once
// `ChooseSkin`: a form shows one look of its sprite families (assets/sprites_forms.h).
#include "assets/sprites_forms.h"

namespace ritmo {

class Engine;
struct Instance;

// Shows look n of the family, n being `player` slot `slot`, from frame 0 at animation speed 1;
// a slot value outside 1..5 keeps the sprite.
void ChooseSkin(Engine& engine, Instance& form, const SkinFamily& family, int slot);

// A form's families by gravity sense: normal (also for a value outside 0..2), inverted and held;
// a null family keeps the sprite under that sense.
struct SkinsBySense {
  const SkinFamily* normal;
  const SkinFamily* inverted;
  const SkinFamily* held;
};

// `ChooseSkin` with the family of the gravity sense in force.
void ChooseSkinBySense(Engine& engine, Instance& form, const SkinsBySense& families, int slot);

}  // namespace ritmo
