#include "assets/room_names.h"
#include "platform/engine.h"
#include "platform/key_codes.h"
#include "state/game_state.h"
#include "state/object_numbers.h"
#include "world/level_songs.h"
#include "world/shared_behaviours.h"
#include "world/world_kinds.h"

namespace ritmo {

namespace {
constexpr int kBackKeys[] = {kKeyDelete, kKeyEscape, kKeyBackspace};
}

void register_level_controller(Engine& engine) {
  // Created first in every level room, so the reset runs before any form reads the level values.
  Kind& controller = engine.kind(O_CONTROL_DE_BOTONES);
  controller.create = [](Engine& e, Instance& self) {
    self.x = 0;
    self.y = 0;
    game_state(e).reset_level_values();  // the view itself is left as the room set it
  };
  for (int key : kBackKeys)
    controller.key_released[key] = [](Engine& e, Instance&) { e.goto_room(kMainMenuRoom); };

  Kind& trail = engine.kind(O_Estela_Wave);
  trail.create = [](Engine&, Instance& self) {
    self.image_blend = 0;  // black until its first begin step takes the theme
    self.image_alpha = 1;
  };
  trail.begin_step = ApplyThemeTint;
  MoveWithWorld(trail);
  trail.collision[O_PARTICULA_01] = [](Engine& e, Instance& self, Instance&) { e.destroy(self); };
  trail.outside_room = RemoveOutsideRoom;

  engine.kind(O_PISO_30).begin_step = ApplyThemeTint;  // stands where the room places it
  MoveWithWorld(engine.kind(O_TEMA_BLANCO));  // never removed outside the room
}

}  // namespace ritmo
