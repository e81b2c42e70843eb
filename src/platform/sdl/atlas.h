#pragma once
// Every picture the renderer draws, painted at start-up and packed into a few large textures:
// the sprite table's frames, the bitmap font's glyphs and the effects' spark and ring.
#include <SDL.h>

#include <span>
#include <vector>

#include "platform/sprite_recipe.h"

namespace ritmo {

struct AtlasPicture {
  SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
  SDL_Rect src{};
};

class Atlas {
 public:
  // Paints every row (sprite id = row) on several threads and uploads the pictures.
  Atlas(SDL_Renderer* renderer, std::span<const SpriteDef> rows);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // Frame `image` of a sprite (wrapped into its frame count); an empty picture for an unknown
  // sprite or one that draws nothing.
  const AtlasPicture& sprite(int sprite, int image) const;
  const AtlasPicture& glyph(int index) const { return glyphs_[index]; }  // white, 1 px per font pixel
  const AtlasPicture& spark() const { return spark_; }                   // soft white dot
  const AtlasPicture& ring() const { return ring_; }                     // thin white ring
  double paint_seconds() const { return paint_seconds_; }

 private:
  struct Row {
    int first = 0;     // index of its first picture
    int distinct = 0;  // pictures it has (frames repeat them)
    int frames = 1;
  };

  std::vector<SDL_Texture*> pages_;
  std::vector<AtlasPicture> pictures_;
  std::vector<Row> rows_;
  std::vector<AtlasPicture> glyphs_;
  AtlasPicture spark_, ring_, none_;
  double paint_seconds_ = 0;
};

}  // namespace ritmo
