#pragma once
// What the engine knows of a sprite: size, origin, frames and collision mask. Pictures are the backends'.
#include <string>

namespace ritmo {

using SpriteId = int;  // index into the engine's sprite list; -1 is "no sprite"
inline constexpr SpriteId kNoSprite = -1;

struct SpriteInfo {
  std::string name;
  int width = 0, height = 0;
  double xorigin = 0, yorigin = 0;
  int frames = 1;
  // Collision mask [left, right) x [top, bottom) in sprite pixels; an empty mask never collides.
  double mask_left = 0, mask_top = 0, mask_right = 0, mask_bottom = 0;
};

}  // namespace ritmo
