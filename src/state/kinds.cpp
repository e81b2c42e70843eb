#include "game.h"
#include "platform/engine.h"

namespace ritmo {
void register_state_kinds(Engine&) {}
}  // namespace ritmo
