#pragma once
// The behaviours that many kinds share, each written once and referred to from every kind that
// carries it. Each has the shape of a handler, so a kind can take it as it stands.
#include "assets/sprites_forms.h"
#include "platform/instance.h"
#include "platform/kind.h"
#include "platform/sprite_info.h"

namespace ritmo {

class Engine;

// Step: direction 180 at the world speed of `velocidad`; outside the table the motion stays.
// Given to a kind: all its instances take the world's motion on every step, from one source.
void MoveWithWorld(Kind& kind);
// Begin step: the theme colour of `tema`, fully opaque; outside the table the colour stays.
void ApplyThemeTint(Engine& engine, Instance& self);
// Outside the room: destroy the instance.
void RemoveOutsideRoom(Engine& engine, Instance& self);

// Shows look n of the family, n being `player` slot `slot`, from frame 0 at animation speed 1; a
// slot value outside 1..5 keeps the sprite.
void ChooseSkin(Engine& engine, Instance& self, const SkinFamily& family, int slot);

// Shows a sprite from its first frame at one picture frame per game frame. A missing sprite
// (kNoSprite) leaves the instance's picture as it is.
void show_sprite(Instance& self, SpriteId sprite);

}  // namespace ritmo
