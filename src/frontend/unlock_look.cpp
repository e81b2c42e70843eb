/*
 * Resolves a look's sprite once at registration, then lets a step handler compare live progress
 * with the threshold and repaint the instance.
 */
#include "frontend/unlock_look.h"

#include "platform/engine.h"
#include "state/game_state.h"
#include "world/shared_behaviours.h"

namespace ritmo {

bool unlocked(const GameState& state, const Unlock& unlock) {
  const int value = unlock.value == Unlock::Amor ? state.amor[unlock.slot] : state.logro[unlock.slot];
  return value >= unlock.at_least;
}

void show_look_when_unlocked(Engine& engine, Kind& kind, const Unlock& unlock, const UnlockLook& look) {
  SpriteId sprite = kNoSprite;
  if (look.sprite) {
    sprite = engine.sprite_id(look.sprite);
    if (sprite == kNoSprite) engine.report_error("kind " + kind.name + ": no sprite " + look.sprite);
  }
  const int colour = look.colour;
  // Takes the kind's single step slot, replacing a handler set earlier.
  kind.step = [unlock, sprite, colour](Engine& e, Instance& self) {
    if (!unlocked(game_state(e), unlock)) return;
    // Black is 0, so only a negative colour means no change.
    if (colour >= 0) {
      self.image_blend = colour;
      self.image_alpha = 1;
    }
    if (sprite != kNoSprite) show_sprite(self, sprite);
  };
}

}  // namespace ritmo
