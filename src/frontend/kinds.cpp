/*
 * Builds the front end's kinds by handing the same engine to each part's register function in
 * turn; a part dropped here registers nothing.
 */
#include "frontend/front_kinds.h"
#include "game.h"
#include "platform/engine.h"

namespace ritmo {

void register_frontend_kinds(Engine& engine) {
  register_menu_music(engine);
  register_main_menu(engine);
  register_level_select(engine);
  register_reward_markers(engine);
  register_coins(engine);
  register_practice(engine);
  register_shop(engine);
  register_skin_editor(engine);
  register_hearts(engine);
  register_final_level(engine);
  register_promotions(engine);
}

}  // namespace ritmo
