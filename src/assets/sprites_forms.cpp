#include "assets/sprites_forms.h"

#include <vector>

#include "assets/sprite_defs.h"

namespace ritmo {

namespace {

// One row per family of five looks; look n is drawn with pattern n and the n-th fill of the
// palette, turned by the family's offset so that two forms in the same look still differ.
// Inverted-gravity families keep their form's shape and fills and take a light outline.
struct FamilyRow {
  const SkinFamily* looks;
  Shape shape;
  int width, height;
  int frames;  // forms that choose their look at the end of an animation animate over 4 frames
  int palette_offset;
  bool inverted;
};

constexpr std::uint32_t kPalette[] = {0x3DA5FF, 0xFFB020, 0x40E070, 0xFF4A7A, 0xB070FF,
                                      0x30E0D0, 0xFFE040};
constexpr std::uint32_t kDarkLine = 0x101418;
constexpr std::uint32_t kLightLine = 0xF4F4F4;

constexpr FamilyRow kFamilies[] = {
    {&skins::kBall, Shape::Ball, 60, 60, 1, 0, false},
    {&skins::kDoble, Shape::Cube, 60, 60, 1, 1, false},
    {&skins::kDobleSalto, Shape::Cube, 60, 60, 1, 1, true},
    {&skins::kAntiJump, Shape::Diamond, 60, 60, 1, 2, false},
    {&skins::kJectpack, Shape::Orb, 60, 60, 1, 3, false},
    {&skins::kOjo, Shape::Eye, 60, 60, 1, 4, false},
    {&skins::kBackingBall, Shape::Ball, 60, 60, 1, 5, false},
    {&skins::kEstrella, Shape::Star, 60, 60, 1, 6, false},
    {&skins::kPlayer07, Shape::Ring, 60, 60, 1, 0, false},
    {&skins::kCitus, Shape::Glow, 60, 60, 1, 1, false},
    {&skins::kRobot, Shape::Robot, 60, 60, 4, 2, false},
    {&skins::kAntiRobot, Shape::Robot, 60, 60, 4, 2, true},
    {&skins::kRobotVuela, Shape::Robot, 60, 60, 4, 3, false},
    {&skins::kAntiRobotVuela, Shape::Robot, 60, 60, 4, 3, true},
    {&skins::kBallGravity, Shape::Ball, 60, 60, 4, 4, false},
    {&skins::kAntiBallGravity, Shape::Ball, 60, 60, 4, 4, true},
    {&skins::kUfo, Shape::Ufo, 60, 60, 4, 5, false},
    {&skins::kAntiUfo, Shape::Ufo, 60, 60, 4, 5, true},
    {&skins::kWave, Shape::Dart, 40, 40, 4, 6, false},
    {&skins::kAntiWave, Shape::Dart, 40, 40, 4, 6, true},
    {&skins::kNave, Shape::Ship, 60, 60, 4, 0, false},
    {&skins::kAntiNave, Shape::Ship, 60, 60, 4, 0, true},
    {&skins::kSpider, Shape::Spider, 60, 60, 4, 1, false},
    {&skins::kAntiSpider, Shape::Spider, 60, 60, 4, 1, true},
};

std::vector<SpriteDef> make_rows() {
  std::vector<SpriteDef> rows;
  constexpr int palette_size = sizeof(kPalette) / sizeof(kPalette[0]);
  for (const FamilyRow& f : kFamilies) {
    for (int look = 1; look <= 5; ++look) {
      Recipe recipe;
      recipe.shape = f.shape;
      recipe.fill = kPalette[(look - 1 + f.palette_offset) % palette_size];
      recipe.line = f.inverted ? kLightLine : kDarkLine;
      recipe.variant = look;
      // Origin at the centre, so the form scales and turns about its middle; the whole image is
      // its collision mask.
      rows.push_back({(*f.looks)[static_cast<std::size_t>(look - 1)], f.width, f.height, f.width / 2,
                      f.height / 2, f.frames, 0, 0, 0, 0, recipe});
    }
  }
  return rows;
}

}  // namespace

std::span<const SpriteDef> form_sprites() {
  static const std::vector<SpriteDef> rows = make_rows();
  return rows;
}

}  // namespace ritmo
