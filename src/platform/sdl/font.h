#pragma once
// The game's bitmap font: 5x11 glyphs on a 6x12 cell. Rows 0-1 hold the accents of capitals,
// rows 2-8 the capitals and digits, rows 9-10 the descenders. Texts are UTF-8.
#include <string>
#include <string_view>

namespace ritmo {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 11;
inline constexpr int kGlyphAdvance = 6;  // cell width, one column of space included
inline constexpr int kLineHeight = 12;   // cell height
// Canvas pixels per font pixel for a text drawn at scale 1 (capitals 21 pixels tall).
inline constexpr int kTextPixel = 3;

struct Glyph {
  char32_t code;
  int top;                         // the row of rows[0]
  const char* rows[kGlyphHeight];  // '#' is ink; short or missing rows are blank
};

// The glyph table; the last entry stands in for characters the font lacks.
int glyph_count();
const Glyph& glyph_at(int index);
int glyph_index(char32_t code);  // the stand-in's index when the font lacks it
bool glyph_ink(const Glyph& g, int col, int row);

// Malformed bytes decode as U+FFFD, which the font draws as its stand-in.
std::u32string decode_utf8(std::string_view text);

struct TextSize {
  int width = 0, height = 0;  // font pixels; lines split at '\n'
};
TextSize measure_text(std::u32string_view text);

}  // namespace ritmo
