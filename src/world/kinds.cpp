#include "game.h"
#include "platform/engine.h"

namespace ritmo {
void register_world_kinds(Engine&) {}
}  // namespace ritmo
