#pragma once
// The shared tables that turn level values into motion and colour.
#include <optional>

namespace ritmo {

// `velocidad` 0..6 gives the leftward world speed in pixels per frame; other values give none.
std::optional<double> WorldSpeedTable(int velocidad);

// `tema` 0..15 gives the blend colour (blue in the top byte), fully opaque; other values give none.
std::optional<int> ThemeColourTable(int tema);

}  // namespace ritmo
