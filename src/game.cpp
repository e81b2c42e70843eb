/*
 * Bundles the registrations, the start-up defaults and the asset folder into one setup, around a
 * sprite table built once on first use.
 */
#include "game.h"

#include <cstdlib>

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "frontend/level_pictures.h"
#include "platform/engine.h"
#include "state/game_state.h"

namespace ritmo {

const std::vector<SpriteDef>& sprite_table() {
  static const std::vector<SpriteDef> table = [] {
    std::vector<SpriteDef> all = asset_sprites();
    const auto levels = level_pictures();
    all.insert(all.end(), levels.begin(), levels.end());
    return all;
  }();
  return table;
}

void register_game(Engine& engine) {
  // Sprites go first because the front end's registration looks up sprite ids by name.
  register_sprites(engine, sprite_table());
  register_sounds(engine);
  register_state_kinds(engine);
  register_world_kinds(engine);
  register_form_kinds(engine);
  register_air_form_kinds(engine);
  register_frontend_kinds(engine);
}

std::string asset_dir() {
  // An empty RITMO_ASSETS counts as unset and falls back to the built-in folder.
  if (const char* dir = std::getenv("RITMO_ASSETS"); dir && *dir) return dir;
  return RITMO_ASSET_DIR;
}

GameSetup whole_game() {
  return {register_game, [](Engine& engine) { game_state(engine).apply_startup_defaults(); }, asset_dir()};
}

}  // namespace ritmo
