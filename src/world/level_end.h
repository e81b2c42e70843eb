#pragma once
// The level end as the forms meet it: which forms the marker takes, and the look that the
// finishing player wears.
#include "assets/sprites_forms.h"

namespace ritmo {

class Engine;

// The marker turns the form into the finishing player on touching it; it passes any other form.
void let_marker_take(Engine& engine, int form);

// The finishing player shows look n of `looks`, n being `player` slot `slot`, at every begin step.
void dress_finisher(Engine& engine, const SkinFamily& looks, int slot);

}  // namespace ritmo
