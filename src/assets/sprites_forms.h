#pragma once
// The forms' sprite families by name: five looks each, chosen in the skin editor. The form table
// (forms/form_table.cpp) gives each form its families and sprites_forms.cpp draws every look.
#include <array>

namespace ritmo {

using SkinFamily = std::array<const char*, 5>;  // looks 1..5

namespace skins {
inline constexpr SkinFamily kBall = {"S_BALL_1", "S_BALL_2", "S_BALL_3", "S_BALL_4", "S_BALL_5"};
inline constexpr SkinFamily kDoble = {"S_PLAYER_01_1", "S_PLAYER_01_2", "S_PLAYER_01_3",
                                      "S_PLAYER_01_4", "S_PLAYER_01_5"};
inline constexpr SkinFamily kDobleSalto = {"S_PLAYER_01_SALTO_1", "S_PLAYER_01_SALTO_2",
                                           "S_PLAYER_01_SALTO_3", "S_PLAYER_01_SALTO_4",
                                           "S_PLAYER_01_SALTO_5"};
inline constexpr SkinFamily kAntiJump = {"S_PLAYER_02_1", "S_PLAYER_02_2", "S_PLAYER_02_3",
                                         "S_PLAYER_02_4", "S_PLAYER_02_5"};
inline constexpr SkinFamily kJectpack = {"S_PLAYER_03_1", "S_PLAYER_03_2", "S_PLAYER_03_3",
                                         "S_PLAYER_03_4", "S_PLAYER_03_5"};
inline constexpr SkinFamily kOjo = {"S_PLAYER_04_1", "S_PLAYER_04_2", "S_PLAYER_04_3",
                                    "S_PLAYER_04_4", "S_PLAYER_04_5"};
inline constexpr SkinFamily kBackingBall = {"S_PLAYER_05_1", "S_PLAYER_05_2", "S_PLAYER_05_3",
                                            "S_PLAYER_05_4", "S_PLAYER_05_5"};
inline constexpr SkinFamily kEstrella = {"S_PLAYER_06_1", "S_PLAYER_06_2", "S_PLAYER_06_3",
                                         "S_PLAYER_06_4", "S_PLAYER_06_5"};
inline constexpr SkinFamily kPlayer07 = {"S_PLAYER_07_1", "S_PLAYER_07_2", "S_PLAYER_07_3",
                                         "S_PLAYER_07_4", "S_PLAYER_07_5"};
inline constexpr SkinFamily kCitus = {"S_PLAYER_08_X1", "S_PLAYER_08_X2", "S_PLAYER_08_X3",
                                      "S_PLAYER_08_X4", "S_PLAYER_08_X5"};
inline constexpr SkinFamily kRobot = {"S_ROBOT_1", "S_ROBOT_2", "S_ROBOT_3", "S_ROBOT_4",
                                      "S_ROBOT_5"};
inline constexpr SkinFamily kAntiRobot = {"S_ANTIROBOT_1", "S_ANTIROBOT_2", "S_ANTIROBOT_3",
                                          "S_ANTIROBOT_4", "S_ANTIROBOT_5"};
inline constexpr SkinFamily kRobotVuela = {"S_ROBOT_VUELA_1", "S_ROBOT_VUELA_2", "S_ROBOT_VUELA_3",
                                           "S_ROBOT_VUELA_4", "S_ROBOT_VUELA_5"};
inline constexpr SkinFamily kAntiRobotVuela = {"S_ANTIROBOT_VUELA_1", "S_ANTIROBOT_VUELA_2",
                                               "S_ANTIROBOT_VUELA_3", "S_ANTIROBOT_VUELA_4",
                                               "S_ANTIROBOT_VUELA_5"};
inline constexpr SkinFamily kBallGravity = {"S_BALL_GRAVITY_1", "S_BALL_GRAVITY_2",
                                            "S_BALL_GRAVITY_3", "S_BALL_GRAVITY_4",
                                            "S_BALL_GRAVITY_5"};
inline constexpr SkinFamily kAntiBallGravity = {"S_ANTIBALL_GRAVITY_1", "S_ANTIBALL_GRAVITY_2",
                                                "S_ANTIBALL_GRAVITY_3", "S_ANTIBALL_GRAVITY_4",
                                                "S_ANTIBALL_GRAVITY_5"};
inline constexpr SkinFamily kUfo = {"S_UFO_1", "S_UFO_2", "S_UFO_3", "S_UFO_4", "S_UFO_5"};
inline constexpr SkinFamily kAntiUfo = {"S_ANIUFO_1", "S_ANIUFO_2", "S_ANIUFO_3", "S_ANIUFO_4",
                                        "S_ANIUFO_5"};
inline constexpr SkinFamily kWave = {"S_WAVE", "S_WAVE_2", "S_WAVE_3", "S_WAVE_4", "S_WAVE_5"};
inline constexpr SkinFamily kAntiWave = {"S_ANTIWAVE", "S_ANTIWAVE_2", "S_ANTIWAVE_3",
                                         "S_ANTIWAVE_4", "S_ANTIWAVE_5"};
inline constexpr SkinFamily kNave = {"S_NAVE_1", "S_NAVE_2", "S_NAVE_3", "S_NAVE_4", "S_NAVE_5"};
inline constexpr SkinFamily kAntiNave = {"S_ANTINAVE_1", "S_ANTINAVE_2", "S_ANTINAVE_3",
                                         "S_ANTINAVE_4", "S_ANTINAVE_5"};
inline constexpr SkinFamily kSpider = {"S_SPIDER_1", "S_SPIDER_2", "S_SPIDER_3", "S_SPIDER_4",
                                       "S_SPIDER_5"};
inline constexpr SkinFamily kAntiSpider = {"S_ANTISPIDER_1", "S_ANTISPIDER_2", "S_ANTISPIDER_3",
                                           "S_ANTISPIDER_4", "S_ANTISPIDER_5"};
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
