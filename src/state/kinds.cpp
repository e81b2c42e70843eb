/*
 * Sets up an engine's kinds and game state; the kind table needs sprites registered beforehand.
 */
#include "game.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/kind_table.h"
#include "state/startup.h"

namespace ritmo {

void register_state_kinds(Engine& engine) {
  register_kind_table(engine);
  register_game_state(engine);
  register_startup_kinds(engine);
}

}  // namespace ritmo
