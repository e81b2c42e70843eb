#include "state/tables.h"

#include <array>

namespace ritmo {

namespace {
constexpr std::array<double, 7> kWorldSpeeds = {10, 15, 20, 25, 30, 35, 40};

// Stored as 24-bit integers with red in the low byte and blue in the top byte.
constexpr std::array<int, 16> kThemeColours = {
    16777215,  // 0  white
    4194432,   // 1  128, 0, 64
    33023,     // 2  255, 128, 0
    255,       // 3  red
    4210816,   // 4  128, 64, 64
    16776960,  // 5  cyan
    16711680,  // 6  blue
    65280,     // 7  green
    8453888,   // 8  0, 255, 128
    65535,     // 9  yellow
    32896,     // 10 128, 128, 0
    16711935,  // 11 magenta
    8388736,   // 12 128, 0, 128
    16744576,  // 13 128, 128, 255
    5855577,   // 14 grey 89
    0,         // 15 black
};
}  // namespace

std::optional<double> WorldSpeedTable(int velocidad) {
  if (velocidad < 0 || velocidad >= static_cast<int>(kWorldSpeeds.size())) return std::nullopt;
  return kWorldSpeeds[static_cast<std::size_t>(velocidad)];
}

std::optional<int> ThemeColourTable(int tema) {
  if (tema < 0 || tema >= static_cast<int>(kThemeColours.size())) return std::nullopt;
  return kThemeColours[static_cast<std::size_t>(tema)];
}

}  // namespace ritmo
