#pragma once
// The play buttons' pictures of the level pages, one per level, labelled with the level's word.
#include <span>

#include "platform/sprite_recipe.h"

namespace ritmo {

// Rows named level_picture_name(n) for n = 1..11, in level order; they close the sprite table.
std::span<const SpriteDef> level_pictures();

}  // namespace ritmo
