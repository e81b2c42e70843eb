/*
 * Holds behaviours shared by many kinds and driven by the level values in the game state. Speed,
 * colour and look are read at each call, so a changed value shows the next time the handler runs.
 */
#include "world/shared_behaviours.h"

#include <memory>

#include "platform/engine.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace ritmo {

void MoveWithWorld(Kind& kind) {
  // One source serves every kind; velocidad 2 gives 20 pixels leftward, and 7 returns false.
  static const auto world = std::make_shared<const MotionSource>(
      [](Engine& engine, double& direction, double& speed) {
        const auto world_speed = WorldSpeedTable(game_state(engine).velocidad[0]);
        if (!world_speed) return false;
        direction = 180;
        speed = *world_speed;
        return true;
      });
  kind.step_motion = world;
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
  // Looks count from 1 but the family from 0: look 5 takes entry 4.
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
