#pragma once
// `ChooseSkin` for the forms: each shows one look of its sprite families (assets/sprites_forms.h),
// the family chosen by the gravity sense.
#include "assets/sprites_forms.h"
#include "world/shared_behaviours.h"

namespace ritmo {

class Engine;
struct Instance;

// A form's families by gravity sense: normal (also for a value outside 0..2), inverted and held;
// a null family keeps the sprite under that sense.
struct SkinsBySense {
  const SkinFamily* normal;
  const SkinFamily* inverted;
  const SkinFamily* held;
};

// `ChooseSkin` with the family of the gravity sense in force.
void ChooseSkinBySense(Engine& engine, Instance& form, const SkinsBySense& families, int slot);

// The form's look from its row of the form table: its family for the sense in force, by its slot.
void show_form_look(Engine& engine, Instance& form);

// The form's `player` slot, from its row.
int look_slot_of(int form);

}  // namespace ritmo
