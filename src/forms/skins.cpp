#include "forms/skins.h"

#include "forms/footing.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "world/shared_behaviours.h"

namespace ritmo {

void ChooseSkin(Engine& engine, Instance& form, const SkinFamily& family, int slot) {
  const int look = game_state(engine).player[slot];
  if (look < 1 || look > 5) return;
  show_sprite(form, engine.sprite_id(family[static_cast<std::size_t>(look - 1)]));
}

void ChooseSkinBySense(Engine& engine, Instance& form, const SkinsBySense& families, int slot) {
  const int grav = current_grav(engine);
  const SkinFamily* family = grav == kGravInverted ? families.inverted
                             : grav == kGravHeld   ? families.held
                                                   : families.normal;
  if (family) ChooseSkin(engine, form, *family, slot);
}

}  // namespace ritmo
