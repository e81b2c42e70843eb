/*
 * Joins the parts' sprite rows into one table, then turns each row into the engine's SpriteInfo,
 * leaving the drawing recipe out.
 */
#include "assets/sprites.h"

#include "platform/engine.h"

namespace ritmo {

std::vector<SpriteDef> asset_sprites() {
  std::vector<SpriteDef> all;
  // This order fixes the sprite ids.
  for (auto part : {core_sprites(), world_sprites(), form_sprites(), frontend_sprites(), screen_sprites()})
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

void register_sprites(Engine& engine, std::span<const SpriteDef> table) {
  for (const SpriteDef& d : table) {
    SpriteInfo info;
    info.name = d.name;
    info.width = d.width;
    info.height = d.height;
    info.xorigin = d.xorigin;
    info.yorigin = d.yorigin;
    info.frames = d.frames;
    // Four zeros stand for the full image: S_ESTELA, 16 by 16, gets 0, 0, 16, 16, while
    // S_FINAL_LEVEL keeps its 18, 0, 42, 540.
    const bool whole = d.mask_left == 0 && d.mask_top == 0 && d.mask_right == 0 && d.mask_bottom == 0;
    info.mask_left = whole ? 0 : d.mask_left;
    info.mask_top = whole ? 0 : d.mask_top;
    info.mask_right = whole ? d.width : d.mask_right;
    info.mask_bottom = whole ? d.height : d.mask_bottom;
    engine.add_sprite(info);
  }
}

}  // namespace ritmo
