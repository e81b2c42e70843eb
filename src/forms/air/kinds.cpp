#include "game.h"
#include "platform/engine.h"

namespace ritmo {
// Every form, the air and special forms among them, registers from the form table
// (forms/form_table.cpp); the bullets and notes that go with them carry no handlers of their own.
void register_air_form_kinds(Engine&) {}
}  // namespace ritmo
