// The backgrounds behind a level: the picture background on the view, chosen by `fondo`; the solid
// background at the room's origin, chosen by `fondos`; the particles; the scenery O_TEMA.
#include <vector>

#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"
#include "world/shared_behaviours.h"
#include "world/world_kinds.h"

namespace ritmo {

namespace {

// The picture of each `fondo` value 0..30.
constexpr const char* kPictures[] = {
    "S_FONDO_CLOSE",    "S_FONDO_BLANCO",   "S_FONDO_NARANJA", "S_FONDO_ROJO",      // 0..3
    "S_FONDO_ROJITO",   "S_FONDO_CIELO",    "S_FONDO_AZUL",    "S_FONDO_VERDE",     // 4..7
    "S_FONDO_VERDESITO", "S_FONDO_AMARILLO", "S_FONDO_DORADO", "S_FONDO_ROSA",      // 8..11
    "S_FONDO_MORADO",   "S_FONDO_MORADITO", "S_FONDO_GRIS",    "S_FONDO_NEGRO",     // 12..15
    "S_FONDO_01", "S_FONDO_02", "S_FONDO_03", "S_FONDO_04", "S_FONDO_05",           // 16..20
    "S_FONDO_06", "S_FONDO_07", "S_FONDO_08", "S_FONDO_09", "S_FONDO_10",           // 21..25
    "S_FONDO_11", "S_FONDO_12", "S_FONDO_13", "S_FONDO_14", "S_FONDO_15",           // 26..30
};

// The picture of each `fondos` value 0..15; 9 shares the picture background's yellow.
constexpr const char* kSolidPictures[] = {
    "S_FONDO_S_CLOSE",     "S_FONDO_S_BLANCO",   "S_FONDO_S_NARANJA", "S_FONDO_S_ROJO",   // 0..3
    "S_FONDO_S_ROJITO",    "S_FONDO_S_CIELO",    "S_FONDO_S_AZUL",    "S_FONDO_S_VERDE",  // 4..7
    "S_FONDO_S_VERDESITO", "S_FONDO_AMARILLO",   "S_FONDO_S_DORADO",  "S_FONDO_S_ROSA",   // 8..11
    "S_FONDO_S_MORADO",    "S_FONDO_S_MORADITO", "S_FONDO_S_GRIS",    "S_FONDO_S_NEGRO",  // 12..15
};

template <std::size_t N>
std::vector<SpriteId> sprite_ids(Engine& engine, const char* const (&names)[N]) {
  std::vector<SpriteId> ids;
  for (const char* name : names) ids.push_back(engine.sprite_id(name));
  return ids;
}

// The picture for a value; a value outside the table leaves the current picture.
void show_picture(Instance& self, const std::vector<SpriteId>& pictures, int value) {
  if (value < 0 || value >= static_cast<int>(pictures.size())) return;
  show_sprite(self, pictures[static_cast<std::size_t>(value)]);
}

void place_at_origin(Engine&, Instance& self) {
  self.x = 0;
  self.y = 0;
}

}  // namespace

void register_backgrounds(Engine& engine) {
  Kind& picture = engine.kind(O_FONDO);
  picture.create = [](Engine& e, Instance&) {
    e.ad_load();  // at every start of its room, restarts included
    game_state(e).interLoading = 1;
  };
  picture.begin_step = ApplyThemeTint;
  picture.step = [](Engine& e, Instance& self) {  // stays on the view, shaken or not
    self.x = e.view().x;
    self.y = e.view().y;
  };
  const Handler choose_picture = [pictures = sprite_ids(engine, kPictures)](Engine& e, Instance& self) {
    show_picture(self, pictures, game_state(e).fondo[0]);
  };
  picture.animation_update = choose_picture;
  picture.animation_end = choose_picture;

  Kind& solid = engine.kind(O_FONDO_SOLIDO);
  solid.create = place_at_origin;
  solid.begin_step = [pictures = sprite_ids(engine, kSolidPictures)](Engine& e, Instance& self) {
    show_picture(self, pictures, game_state(e).fondos[0]);
  };

  Kind& particle = engine.kind(O_PARTICULA_00);
  particle.create = [](Engine& e, Instance& self) {
    self.x = e.random_real(0, e.room_width());
    self.y = e.random_real(0, e.room_height());
  };
  particle.begin_step = ApplyThemeTint;
  // A particle renews itself elsewhere: the new one's creation moves it to a random point.
  particle.animation_end = [](Engine& e, Instance& self) {
    e.create(O_PARTICULA_00, 0, 0, 0, 0);
    e.destroy(self);
  };

  engine.kind(O_TEMA).create = place_at_origin;
}

}  // namespace ritmo
