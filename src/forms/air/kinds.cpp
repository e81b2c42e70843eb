#include "game.h"
#include "platform/engine.h"

namespace ritmo {
// Every form, the air and unique forms among them, registers from the form table
// (forms/form_table.cpp); the shooter's bullets and the tap form's notes come with their forms.
void register_air_form_kinds(Engine&) {}
}  // namespace ritmo
