/*
 * Registers the behaviour of the level world's kinds, calling each part's registration in turn on
 * the one engine it is given.
 */
#include "game.h"
#include "platform/engine.h"
#include "world/world_kinds.h"

namespace ritmo {

void register_world_kinds(Engine& engine) {
  register_level_controller(engine);
  register_scrolling_rule(engine);
  register_death(engine);
  register_level_end(engine);
  register_level_music(engine);
  register_portals(engine);
  register_elements(engine);
  register_view_effects(engine);
  register_backgrounds(engine);
  register_eraser(engine);
}

}  // namespace ritmo
