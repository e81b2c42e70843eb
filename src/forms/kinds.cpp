/*
 * Passes form registration straight on to the form table.
 */
#include "forms/form_table.h"
#include "game.h"

namespace ritmo {

void register_form_kinds(Engine& engine) { register_form_table(engine); }

}  // namespace ritmo
