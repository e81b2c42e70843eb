#pragma once
// The key codes that the game reads on a key release; the desktop backend maps its keys to them.

namespace ritmo {

inline constexpr int kKeyBackspace = 8;  // also the phone's back key
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyDelete = 46;

}  // namespace ritmo
