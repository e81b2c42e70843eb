#pragma once
// The pictures of the sprite table, painted from each row's recipe: one frame at a time, as
// 0xAARRGGBB pixels, width x height of the row. Plain C++, so it can be checked without a window.
#include <cstdint>
#include <vector>

#include "platform/sprite_recipe.h"

namespace ritmo {

// How many different pictures a row has: shapes that do not animate show one picture in every
// frame.
int distinct_frames(const SpriteDef& def);

// The size a row's pictures are painted at. Flat and soft shapes (plain rectangles, gradients,
// glows) are painted small and stretched when drawn, so the big backgrounds cost little.
struct PaintSize {
  int width = 0, height = 0;
};
PaintSize paint_size(const SpriteDef& def);

// One picture of the row, paint_size() large.
std::vector<std::uint32_t> paint_sprite(const SpriteDef& def, int frame);

// Draws a UTF-8 text with the bitmap font, `pixel` canvas pixels per font pixel, its top-left
// corner at (x, y); used for the labels of buttons.
class PaintCanvas;
struct Colour;
void paint_text(PaintCanvas& canvas, const char* text, int x, int y, int pixel, Colour colour);

}  // namespace ritmo
