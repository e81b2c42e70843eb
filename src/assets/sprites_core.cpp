#include "assets/sprite_defs.h"

namespace ritmo {

namespace {
// name, width, height, xorigin, yorigin, frames, mask l t r b (0 = whole image), recipe
// The game's own pieces: controllers, triggers, the death object, the trail, the level end.
constexpr SpriteDef kRows[] = {
    // shows nothing; a blank sprite still animates
    {"NOT_SPRITE", 1, 1, 0, 0, 1, 0, 0, 0, 0, {Shape::Blank}},
    // controllers and music objects: invisible, with a shape so the start-up controller can be met
    {"S_CONTROL", 60, 60, 0, 0, 1, 0, 0, 0, 0, {Shape::Blank}},
    // every value trigger: an invisible column the height of the view, origin at its centre
    {"S_GATILLO", 60, 540, 30, 270, 1, 0, 0, 0, 0, {Shape::Blank}},
    // the death object: its 20 frames are the two thirds of a second before the restart
    {"S_MUERTE", 90, 90, 45, 45, 20, 0, 0, 0, 0, {Shape::Ring, 0x00FFFF, 0xFFFFFF}},
    // the trail piece, drawn light for the theme to tint
    {"S_ESTELA", 16, 16, 8, 8, 1, 0, 0, 0, 0, {Shape::Rect, 0xFFFFFF, 0xFFFFFF}},
    // the flash over the whole view, drawn light for the theme to tint
    {"S_RESPLANDOR", 960, 540, 0, 0, 8, 0, 0, 0, 0, {Shape::Glow, 0xFFFFFF, 0xFFFFFF}},
    // the level-end marker: a bright column the height of the view, met only at its core, so the
    // question that comes on every frame of contact comes as few times as it can; the core is
    // still wider than the top world speed less the narrowest form, which therefore never skips it
    {"S_FINAL_LEVEL", 60, 540, 30, 270, 1, 18, 0, 42, 540, {Shape::Gradient, 0xFFFFFF, 0x40E0FF}},
    // the finishing player's goal point: a faint light, not to be taken for a star in the sky
    {"S_PARTICULA_01", 40, 40, 20, 20, 1, 0, 0, 0, 0, {Shape::Glow, 0x6A7890, 0x6A7890}},
    // the eraser: an invisible column the height of the view
    {"S_DESTRUCTOR", 60, 540, 30, 270, 1, 0, 0, 0, 0, {Shape::Blank}},
    // the size applier: an invisible column over the form's column
    {"S_ZONA_SCALA", 60, 540, 30, 270, 1, 0, 0, 0, 0, {Shape::Blank}},
};
}  // namespace

std::span<const SpriteDef> core_sprites() { return kRows; }

}  // namespace ritmo
