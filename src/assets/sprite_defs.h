#pragma once
// The sprite table's rows: one row per sprite, with its size, origin, frames, mask and a drawing
// recipe. The core, the level world, the forms and the front end each give their rows in a file
// of their own.
#include <span>

#include "platform/sprite_recipe.h"

namespace ritmo {

// The rows of each part of the game, in the order of the whole table (game.h's sprite_table(),
// which closes with the front end's level pictures).
std::span<const SpriteDef> core_sprites();      // sprites_core.cpp
std::span<const SpriteDef> world_sprites();     // sprites_world.cpp
std::span<const SpriteDef> form_sprites();      // sprites_forms.cpp
std::span<const SpriteDef> frontend_sprites();  // sprites_frontend.cpp
std::span<const SpriteDef> screen_sprites();    // sprites_screens.cpp: shop, skins, hearts, promos
// The look of the level pages' play buttons; the front end gives each level's its name and label.
const SpriteDef& level_picture_look();

}  // namespace ritmo
