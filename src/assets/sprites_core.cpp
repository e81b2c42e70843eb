#include "assets/sprite_defs.h"

namespace ritmo {

namespace {
// name, width, height, xorigin, yorigin, frames, mask l t r b (0 = whole image), recipe
constexpr SpriteDef kRows[] = {
    {"S_CORE_PLACEHOLDER", 1, 1, 0, 0, 1, 0, 0, 0, 0, {Shape::Blank}},
};
}  // namespace

std::span<const SpriteDef> core_sprites() { return kRows; }

}  // namespace ritmo
