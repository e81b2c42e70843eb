// The shooter O_OJO_DEL_MILENIO: a turret that stands at (250, 244) and fires one bullet toward
// the pointer on every frame on which the button is held. Only the hazard its bullets destroy
// kills it; it passes every other hazard and every block.
#include "forms/form_profile.h"
#include "forms/skins.h"
#include "forms/unique/bullets.h"
#include "platform/engine.h"
#include "state/object_numbers.h"
#include "world/view_effects.h"

namespace ritmo {

namespace {

constexpr double kTurretX = 250, kTurretY = 244;
constexpr double kMuzzleX = 175, kMuzzleY = 240;  // 75 left of the turret, 4 above it

void on_create(Engine& engine, Instance& self) {
  self.x = kTurretX;
  self.y = kTurretY;
  show_form_look(engine, self);
}

void fire(Engine& engine, Instance&) { engine.create(O_BALL_P03, kMuzzleX, kMuzzleY); }

// Unlike the other forms, the shooter uses the trigger up and starts a fresh rotator that
// stands still at the room's corner.
void start_rotation_anew(Engine& engine, Instance&, Instance& trigger) {
  destroy_view_rotators(engine);
  engine.destroy(trigger);
  engine.create(O_CONTROL_01, 0, 0, 0, 0);
}

}  // namespace

// It passes every hazard but O_ENEMIGO_40 and has no orbs, gravity portals or pads; its block
// class (none) is its row's.
FormProfile ojo_del_milenio_profile() {
  return {O_OJO_DEL_MILENIO,
          {{O_ENEMIGO_01, O_ENEMIGO_39},
           {ORBE_SALTO_30, ORBE_PAUSA},
           {O_GRAV_ANTI, O_GRAV_NORMAL},
           {O_PAD_30, O_PAD_AIRE_BAJA}},
          {{{O_ROTA_CONTINUA, O_ROTA_CONTINUA}, "a fresh rotator", start_rotation_anew}}};
}

void add_ojo_del_milenio_behaviour(Engine& engine, Kind& kind) {
  kind.create = on_create;
  kind.button_held = fire;
  add_bullet_kinds(engine);
}

}  // namespace ritmo
