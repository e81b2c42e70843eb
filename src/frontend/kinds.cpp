#include "game.h"
#include "platform/engine.h"

namespace ritmo {
void register_frontend_kinds(Engine&) {}
}  // namespace ritmo
