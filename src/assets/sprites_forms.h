#pragma once
// The forms' sprite families by name: five looks each, chosen in the skin editor. The form table
// (forms/form_table.cpp) gives each form its families and sprites_forms.cpp draws every look.
#include <array>

namespace ritmo {

using SkinFamily = std::array<const char*, 5>;  // looks 1..5

namespace skins {

// Look n of a family named by its prefix is prefix + n.
#define RITMO_SKIN_FAMILY(prefix) {prefix "1", prefix "2", prefix "3", prefix "4", prefix "5"}
inline constexpr SkinFamily kBall = RITMO_SKIN_FAMILY("S_BALL_");
inline constexpr SkinFamily kDoble = RITMO_SKIN_FAMILY("S_PLAYER_01_");
inline constexpr SkinFamily kDobleSalto = RITMO_SKIN_FAMILY("S_PLAYER_01_SALTO_");
inline constexpr SkinFamily kAntiJump = RITMO_SKIN_FAMILY("S_PLAYER_02_");
inline constexpr SkinFamily kJectpack = RITMO_SKIN_FAMILY("S_PLAYER_03_");
inline constexpr SkinFamily kOjo = RITMO_SKIN_FAMILY("S_PLAYER_04_");
inline constexpr SkinFamily kBackingBall = RITMO_SKIN_FAMILY("S_PLAYER_05_");
inline constexpr SkinFamily kEstrella = RITMO_SKIN_FAMILY("S_PLAYER_06_");
inline constexpr SkinFamily kPlayer07 = RITMO_SKIN_FAMILY("S_PLAYER_07_");
inline constexpr SkinFamily kCitus = RITMO_SKIN_FAMILY("S_PLAYER_08_X");
inline constexpr SkinFamily kRobot = RITMO_SKIN_FAMILY("S_ROBOT_");
inline constexpr SkinFamily kAntiRobot = RITMO_SKIN_FAMILY("S_ANTIROBOT_");
inline constexpr SkinFamily kRobotVuela = RITMO_SKIN_FAMILY("S_ROBOT_VUELA_");
inline constexpr SkinFamily kAntiRobotVuela = RITMO_SKIN_FAMILY("S_ANTIROBOT_VUELA_");
inline constexpr SkinFamily kBallGravity = RITMO_SKIN_FAMILY("S_BALL_GRAVITY_");
inline constexpr SkinFamily kAntiBallGravity = RITMO_SKIN_FAMILY("S_ANTIBALL_GRAVITY_");
inline constexpr SkinFamily kUfo = RITMO_SKIN_FAMILY("S_UFO_");
inline constexpr SkinFamily kAntiUfo = RITMO_SKIN_FAMILY("S_ANIUFO_");
// The wave's families name their first look without a number.
inline constexpr SkinFamily kWave = {"S_WAVE", "S_WAVE_2", "S_WAVE_3", "S_WAVE_4", "S_WAVE_5"};
inline constexpr SkinFamily kAntiWave = {"S_ANTIWAVE", "S_ANTIWAVE_2", "S_ANTIWAVE_3",
                                         "S_ANTIWAVE_4", "S_ANTIWAVE_5"};
inline constexpr SkinFamily kNave = RITMO_SKIN_FAMILY("S_NAVE_");
inline constexpr SkinFamily kAntiNave = RITMO_SKIN_FAMILY("S_ANTINAVE_");
inline constexpr SkinFamily kSpider = RITMO_SKIN_FAMILY("S_SPIDER_");
inline constexpr SkinFamily kAntiSpider = RITMO_SKIN_FAMILY("S_ANTISPIDER_");
#undef RITMO_SKIN_FAMILY

}  // namespace skins

// Every family, for the checks that each look is a sprite of the game.
inline constexpr std::array<const SkinFamily*, 24> kAllSkinFamilies = {
    &skins::kBall,        &skins::kDoble,          &skins::kDobleSalto,  &skins::kAntiJump,
    &skins::kJectpack,    &skins::kOjo,            &skins::kBackingBall, &skins::kEstrella,
    &skins::kPlayer07,    &skins::kCitus,          &skins::kRobot,       &skins::kAntiRobot,
    &skins::kRobotVuela,  &skins::kAntiRobotVuela, &skins::kBallGravity, &skins::kAntiBallGravity,
    &skins::kUfo,         &skins::kAntiUfo,        &skins::kWave,        &skins::kAntiWave,
    &skins::kNave,        &skins::kAntiNave,       &skins::kSpider,      &skins::kAntiSpider,
};

}  // namespace ritmo
