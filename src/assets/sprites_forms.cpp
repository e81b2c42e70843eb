#include <array>
#include <vector>

#include "assets/sprite_defs.h"

namespace ritmo {

namespace {

// One row per family of five looks; look n is drawn with pattern n and the n-th fill of the
// palette, turned by the family's offset so that two forms in the same look still differ.
// Inverted-gravity families keep their form's shape and fills and take a light outline.
struct FamilyRow {
  std::array<const char*, 5> names;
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
    {{"S_BALL_1", "S_BALL_2", "S_BALL_3", "S_BALL_4", "S_BALL_5"}, Shape::Ball, 60, 60, 1, 0, false},
    {{"S_PLAYER_01_1", "S_PLAYER_01_2", "S_PLAYER_01_3", "S_PLAYER_01_4", "S_PLAYER_01_5"},
     Shape::Cube, 60, 60, 1, 1, false},
    {{"S_PLAYER_01_SALTO_1", "S_PLAYER_01_SALTO_2", "S_PLAYER_01_SALTO_3", "S_PLAYER_01_SALTO_4",
      "S_PLAYER_01_SALTO_5"},
     Shape::Cube, 60, 60, 1, 1, true},
    {{"S_PLAYER_02_1", "S_PLAYER_02_2", "S_PLAYER_02_3", "S_PLAYER_02_4", "S_PLAYER_02_5"},
     Shape::Diamond, 60, 60, 1, 2, false},
    {{"S_PLAYER_03_1", "S_PLAYER_03_2", "S_PLAYER_03_3", "S_PLAYER_03_4", "S_PLAYER_03_5"},
     Shape::Orb, 60, 60, 1, 3, false},
    {{"S_PLAYER_04_1", "S_PLAYER_04_2", "S_PLAYER_04_3", "S_PLAYER_04_4", "S_PLAYER_04_5"},
     Shape::Eye, 60, 60, 1, 4, false},
    {{"S_PLAYER_05_1", "S_PLAYER_05_2", "S_PLAYER_05_3", "S_PLAYER_05_4", "S_PLAYER_05_5"},
     Shape::Ball, 60, 60, 1, 5, false},
    {{"S_PLAYER_06_1", "S_PLAYER_06_2", "S_PLAYER_06_3", "S_PLAYER_06_4", "S_PLAYER_06_5"},
     Shape::Star, 60, 60, 1, 6, false},
    {{"S_PLAYER_07_1", "S_PLAYER_07_2", "S_PLAYER_07_3", "S_PLAYER_07_4", "S_PLAYER_07_5"},
     Shape::Ring, 60, 60, 1, 0, false},
    {{"S_PLAYER_08_X1", "S_PLAYER_08_X2", "S_PLAYER_08_X3", "S_PLAYER_08_X4", "S_PLAYER_08_X5"},
     Shape::Glow, 60, 60, 1, 1, false},
    {{"S_ROBOT_1", "S_ROBOT_2", "S_ROBOT_3", "S_ROBOT_4", "S_ROBOT_5"}, Shape::Robot, 60, 60, 4, 2,
     false},
    {{"S_ANTIROBOT_1", "S_ANTIROBOT_2", "S_ANTIROBOT_3", "S_ANTIROBOT_4", "S_ANTIROBOT_5"},
     Shape::Robot, 60, 60, 4, 2, true},
    {{"S_ROBOT_VUELA_1", "S_ROBOT_VUELA_2", "S_ROBOT_VUELA_3", "S_ROBOT_VUELA_4",
      "S_ROBOT_VUELA_5"},
     Shape::Robot, 60, 60, 4, 3, false},
    {{"S_ANTIROBOT_VUELA_1", "S_ANTIROBOT_VUELA_2", "S_ANTIROBOT_VUELA_3", "S_ANTIROBOT_VUELA_4",
      "S_ANTIROBOT_VUELA_5"},
     Shape::Robot, 60, 60, 4, 3, true},
    {{"S_BALL_GRAVITY_1", "S_BALL_GRAVITY_2", "S_BALL_GRAVITY_3", "S_BALL_GRAVITY_4",
      "S_BALL_GRAVITY_5"},
     Shape::Ball, 60, 60, 4, 4, false},
    {{"S_ANTIBALL_GRAVITY_1", "S_ANTIBALL_GRAVITY_2", "S_ANTIBALL_GRAVITY_3",
      "S_ANTIBALL_GRAVITY_4", "S_ANTIBALL_GRAVITY_5"},
     Shape::Ball, 60, 60, 4, 4, true},
    {{"S_UFO_1", "S_UFO_2", "S_UFO_3", "S_UFO_4", "S_UFO_5"}, Shape::Ufo, 60, 60, 4, 5, false},
    {{"S_ANIUFO_1", "S_ANIUFO_2", "S_ANIUFO_3", "S_ANIUFO_4", "S_ANIUFO_5"}, Shape::Ufo, 60, 60, 4,
     5, true},
    {{"S_WAVE", "S_WAVE_2", "S_WAVE_3", "S_WAVE_4", "S_WAVE_5"}, Shape::Dart, 40, 40, 4, 6, false},
    {{"S_ANTIWAVE", "S_ANTIWAVE_2", "S_ANTIWAVE_3", "S_ANTIWAVE_4", "S_ANTIWAVE_5"}, Shape::Dart,
     40, 40, 4, 6, true},
    {{"S_NAVE_1", "S_NAVE_2", "S_NAVE_3", "S_NAVE_4", "S_NAVE_5"}, Shape::Ship, 60, 60, 4, 0,
     false},
    {{"S_ANTINAVE_1", "S_ANTINAVE_2", "S_ANTINAVE_3", "S_ANTINAVE_4", "S_ANTINAVE_5"}, Shape::Ship,
     60, 60, 4, 0, true},
    {{"S_SPIDER_1", "S_SPIDER_2", "S_SPIDER_3", "S_SPIDER_4", "S_SPIDER_5"}, Shape::Spider, 60, 60,
     4, 1, false},
    {{"S_ANTISPIDER_1", "S_ANTISPIDER_2", "S_ANTISPIDER_3", "S_ANTISPIDER_4", "S_ANTISPIDER_5"},
     Shape::Spider, 60, 60, 4, 1, true},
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
      rows.push_back({f.names[static_cast<std::size_t>(look - 1)], f.width, f.height, f.width / 2,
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
