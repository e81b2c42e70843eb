#pragma once
// `ChooseSkin`: a form shows one look of its sprite families (assets/sprites_forms.h).
#include "assets/sprites_forms.h"

namespace ritmo {

class Engine;
struct Instance;

// Shows look n of the family, n being `player` slot `slot`, from frame 0 at animation speed 1;
// a slot value outside 1..5 keeps the sprite.
void ChooseSkin(Engine& engine, Instance& form, const SkinFamily& family, int slot);

}  // namespace ritmo
