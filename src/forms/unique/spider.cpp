// The spider O_SPIDER clings to the side its pull points to; a press while it rests there throws
// it across at 100 pixels per frame, turns the gravity sense over and turns its look upside down.
#include "forms/footing.h"
#include "forms/form_profile.h"
#include "forms/form_table.h"
#include "forms/skins.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

constexpr double kFlipSpeed = 100;
constexpr double kFlipAim = 15;  // the flip heads for a point this far straight across
constexpr double kPull = 25;
// The flip toward the floor above looks 2 pixels up; every other test reaches 1 pixel.
constexpr double kReachDown = 1, kReachUpToFlip = 2, kReachUpToPull = 1;

void flip(Engine& engine, Instance& self) {
  int& grav = game_state(engine).grav[0];
  const int slot = look_slot_of(O_SPIDER);
  if (grav == kGravNormal && !is_free(engine, self, self.x, self.y + kReachDown)) {
    engine.move_towards_point(self, self.x, self.y - kFlipAim, kFlipSpeed);
    ChooseSkin(engine, self, skins::kAntiSpider, slot);
    grav = kGravInverted;
  } else if (grav == kGravInverted && !is_free(engine, self, self.x, self.y - kReachUpToFlip)) {
    engine.move_towards_point(self, self.x, self.y + kFlipAim, kFlipSpeed);
    ChooseSkin(engine, self, skins::kSpider, slot);
    grav = kGravNormal;
  }
}

// Set at the end step, never cleared: a resting spider keeps the pull it arrived with.
void pull(Engine& engine, Instance& self) {
  const int grav = current_grav(engine);
  if (grav == kGravNormal && is_free(engine, self, self.x, self.y + kReachDown)) {
    self.gravity = kPull;
    self.gravity_direction = 270;
  } else if (grav == kGravInverted && is_free(engine, self, self.x, self.y - kReachUpToPull)) {
    self.gravity = kPull;
    self.gravity_direction = 90;
  }
}

// The ball and robot portals turn this very instance into the new form, keeping its position,
// motion, pull and `key`; no creation runs.
void turn_in_place(Engine& engine, Instance& self, Instance& portal) {
  const int target = portal_target(portal.kind);
  engine.destroy(portal);
  engine.change_kind(self, target);
}

}  // namespace

// No pause orb and no pads; the size applier's body runs at every begin step instead of on
// contact.
FormProfile spider_profile() {
  return {O_SPIDER,
          {{ORBE_PAUSA, ORBE_PAUSA}, {O_PAD_30, O_PAD_AIRE_BAJA}, {O_ZONA_SCALA, O_ZONA_SCALA}},
          {{{O_PLAYER_C_09, O_PLAYER_C_10}, "turns in place", turn_in_place}}};
}

void add_spider_behaviour(Engine&, Kind& kind) {
  kind.create = show_form_look;
  kind.begin_step = apply_size;
  kind.button_pressed = flip;
  kind.end_step = pull;
}

}  // namespace ritmo
