#pragma once
// A sprite as the game's data describe it: size, origin, frames, mask and a drawing recipe. The
// desktop backend paints each recipe into a texture atlas; the engine takes sizes and masks.
#include <cstdint>

namespace ritmo {

// What a sprite looks like, drawn procedurally. Colours are 0xRRGGBB. Sprites that the theme
// tints are drawn light, since the blend colour multiplies them.
enum class Shape : std::uint8_t {
  Blank,     // nothing drawn (still animates)
  Rect,      // filled rectangle
  Block,     // solid block: fill with a bevelled outline
  Spike,     // triangle(s) pointing up; variant = number of teeth
  Saw,       // spinning toothed disc
  Ball,      // a form: circle with a face; variant 1..5 picks the pattern
  Cube,      // a form: square with a face; variant 1..5 picks the pattern
  Robot,     // a form: boxy robot; variant 1..5
  Ship,      // a form: arrow-like craft; variant 1..5
  Dart,      // a form: wave dart; variant 1..5
  Ufo,       // a form: saucer; variant 1..5
  Spider,    // a form: legged body; variant 1..5
  Star,      // five-pointed star
  Ring,      // circle outline
  Orb,       // glowing ring with a core
  Portal,    // tall ellipse outline with an inner glow
  Pad,       // flat half-ellipse on the floor
  Arrow,     // arrow; variant 0 right, 1 up, 2 left, 3 down
  Diamond,   // rhombus
  Heart,     // heart
  Coin,      // coin with a rim
  Glow,      // soft round light
  Gradient,  // vertical gradient from fill (top) to line (bottom): backgrounds
  Button,    // rounded button with the label in the bitmap font
  Label,     // the label text only
  Eye,       // an eye
  Cross,     // an X
  Gate,      // a door frame: two posts under a round arch, lit inside
};

struct Recipe {
  Shape shape = Shape::Blank;
  std::uint32_t fill = 0xFFFFFF;
  std::uint32_t line = 0x000000;
  const char* label = nullptr;  // Button, Label
  int variant = 0;
  int text_pixel = 0;  // Button, Label: the font's pixel in picture pixels; 0 fits the text
};

struct SpriteDef {
  const char* name;
  int width, height;
  int xorigin, yorigin;
  int frames;
  // Collision mask [left, right) x [top, bottom); all zero means the whole image.
  int mask_left, mask_top, mask_right, mask_bottom;
  Recipe recipe;
};

}  // namespace ritmo
