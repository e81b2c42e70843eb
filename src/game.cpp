#include "game.h"

#include <cstdlib>

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "platform/engine.h"

namespace ritmo {

void register_game(Engine& engine) {
  register_sprites(engine);
  register_sounds(engine);
  register_state_kinds(engine);
  register_world_kinds(engine);
  register_form_kinds(engine);
  register_air_form_kinds(engine);
  register_frontend_kinds(engine);
}

std::string asset_dir() {
  if (const char* dir = std::getenv("RITMO_ASSETS"); dir && *dir) return dir;
  return RITMO_ASSET_DIR;
}

}  // namespace ritmo
