#pragma once
// The whole sprite table, and its registration with the engine.
#include <vector>

#include "assets/sprite_defs.h"

namespace ritmo {

class Engine;

const std::vector<SpriteDef>& sprite_table();
// Adds every sprite of the table to the engine, in table order (sprite id = row).
void register_sprites(Engine& engine);

}  // namespace ritmo
