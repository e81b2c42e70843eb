#include "world/shared_behaviours.h"

#include "platform/engine.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace ritmo {

void MoveWithWorld(Engine& engine, Instance& self) {
  if (auto speed = WorldSpeedTable(game_state(engine).velocidad[0])) self.set_motion(180, *speed);
}

void ApplyThemeTint(Engine& engine, Instance& self) {
  if (auto colour = ThemeColourTable(game_state(engine).tema[0])) {
    self.image_blend = *colour;
    self.image_alpha = 1;
  }
}

void RemoveOutsideRoom(Engine& engine, Instance& self) { engine.destroy(self); }

void ChooseSkin(Engine& engine, Instance& self, const SkinFamily& family, int slot) {
  const int look = game_state(engine).player[slot];
  if (look < 1 || look > 5) return;
  show_sprite(self, engine.sprite_id(family[static_cast<std::size_t>(look - 1)]));
}

void show_sprite(Instance& self, SpriteId sprite) {
  if (sprite == kNoSprite) return;
  self.sprite = sprite;
  self.image_index = 0;
  self.image_speed = 1;
}

}  // namespace ritmo
