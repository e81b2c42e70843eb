#include "assets/sprite_defs.h"

namespace ritmo {

namespace {
// name, width, height, xorigin, yorigin, frames, mask l t r b (0 = whole image), recipe
constexpr SpriteDef kRows[] = {
    {"S_WORLD_PLACEHOLDER", 1, 1, 0, 0, 1, 0, 0, 0, 0, {Shape::Blank}},
};
}  // namespace

std::span<const SpriteDef> world_sprites() { return kRows; }

}  // namespace ritmo
