#pragma once
// The anti-jump form's two sizes and its jump: the level checks work out from them where a
// release lifts the form clear of what is over it.
namespace ritmo {

inline constexpr double kAntiJumpShrunk = 0.3;  // its image scale while the button is held
inline constexpr double kAntiJumpSpeed = 25;    // upward, set on the release as it grows back

}  // namespace ritmo
