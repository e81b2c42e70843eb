#include "forms/skins.h"

#include "platform/engine.h"
#include "state/game_state.h"

namespace ritmo {

void show_sprite(Engine& engine, Instance& inst, const char* sprite_name) {
  inst.sprite = engine.sprite_id(sprite_name);
  inst.image_index = 0;
  inst.image_speed = 1;
}

void ChooseSkin(Engine& engine, Instance& form, const SkinFamily& family, int slot) {
  const int look = game_state(engine).player[slot];
  if (look < 1 || look > 5) return;
  show_sprite(engine, form, family[static_cast<std::size_t>(look - 1)]);
}

}  // namespace ritmo
