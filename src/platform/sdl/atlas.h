#pragma once
// Every picture the renderer draws, painted at start-up and packed into a few large textures:
// the sprite table's frames, the bitmap font's glyphs and the effects' spark and ring.
#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sprite_recipe.h"

namespace ritmo {

struct AtlasPicture {
  SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
  SDL_Rect src{};
  bool opaque = false;  // every pixel fully covered
};

// Every picture of a sprite table, painted and packed into pages, but not yet in textures.
// Painting needs no window, so it can go on while the window opens.
struct PaintedAtlas {
  struct Page {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
  };
  struct Picture {
    int page = -1;  // -1: nothing to draw
    SDL_Rect rect{};
    bool opaque = false;
  };
  struct Row {
    int first = 0;     // index of its first picture
    int distinct = 0;  // pictures it has (frames repeat them)
    int frames = 1;
  };
  int page_size = 0;  // no page is larger, unless one picture is
  std::vector<Page> pages;
  std::vector<Picture> pictures;  // the rows' pictures, then the effects' spark and ring
  std::vector<Row> rows;
  double seconds = 0;  // painting and packing took
};
inline constexpr int kAtlasPageSize = 2048;
// Paints every row (sprite id = row) on several threads and packs the pictures.
PaintedAtlas paint_atlas(std::span<const SpriteDef> rows, int page_size = kAtlasPageSize);

class Atlas {
 public:
  Atlas(SDL_Renderer* renderer, std::span<const SpriteDef> rows);  // paints, then uploads
  // Uploads what was painted from `rows`; painted again when the renderer takes smaller pages.
  Atlas(SDL_Renderer* renderer, std::span<const SpriteDef> rows, PaintedAtlas painted);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // Frame `image` of a sprite (wrapped into its frame count); an empty picture for an unknown
  // sprite or one that draws nothing.
  const AtlasPicture& sprite(int sprite, int image) const;
  const AtlasPicture& glyph(int index) const { return glyphs_[index]; }  // white, 1 px per font pixel
  const AtlasPicture& spark() const { return spark_; }                   // soft white dot
  const AtlasPicture& ring() const { return ring_; }                     // thin white ring
  double paint_seconds() const { return paint_seconds_; }                // painting and upload

 private:
  std::vector<SDL_Texture*> pages_;
  std::vector<AtlasPicture> pictures_;
  std::vector<PaintedAtlas::Row> rows_;
  std::vector<AtlasPicture> glyphs_;
  AtlasPicture spark_, ring_, none_;
  double paint_seconds_ = 0;
};

}  // namespace ritmo
