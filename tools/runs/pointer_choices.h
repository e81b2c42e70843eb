#pragma once
// Where the search may put the pointer while the button is held, for the forms that read it: a
// short list, so that these forms cost the search a few choices a step, as the button does.
#include <vector>

#include "runs/level_session.h"

namespace ritmo {

class Engine;
class Instance;

// The star, the shooter and the tap form.
bool takes_pointer(int form_kind);

// The star: a few heights above and below it to steer to. The shooter: its next targets ahead,
// led by the distance they move while a bullet flies to them. The tap form: its live notes.
// Nothing when there is nothing to aim at.
std::vector<Pointer> pointer_choices(Engine& engine, const Instance& form);

}  // namespace ritmo
