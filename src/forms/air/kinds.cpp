#include "game.h"
#include "platform/engine.h"

namespace ritmo {
// The air and special forms keep the kinds the kind table registers; their behaviour comes later.
void register_air_form_kinds(Engine&) {}
}  // namespace ritmo
