#include "game.h"
#include "platform/engine.h"

namespace ritmo {
void register_form_kinds(Engine&) {}
}  // namespace ritmo
