#pragma once
// The fonts that drawn text can take. There is one bitmap font; each font of the game is a size
// of it. Font -1 is the platform's default, in which text is drawn until the game sets a font.
namespace ritmo {

inline constexpr int kDefaultFont = -1;
inline constexpr double kDefaultFontScale = 1;
inline constexpr double kFontScales[] = {
    2,  // font 0, the game's first font: the coin counter's
};

inline double font_scale(int font) {
  constexpr int count = static_cast<int>(sizeof kFontScales / sizeof kFontScales[0]);
  return font >= 0 && font < count ? kFontScales[font] : kDefaultFontScale;
}

}  // namespace ritmo
