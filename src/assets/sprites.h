#pragma once
// The assets' sprite rows in table order, and the registration of a sprite table with the engine.
#include <span>
#include <vector>

#include "assets/sprite_defs.h"

namespace ritmo {

class Engine;

// The rows of core_sprites() .. screen_sprites(), concatenated.
std::vector<SpriteDef> asset_sprites();
// Adds every row to the engine, in order (sprite id = row).
void register_sprites(Engine& engine, std::span<const SpriteDef> table);

}  // namespace ritmo
