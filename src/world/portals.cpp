/*
 * Gives form portals their look, world motion and removal, and ties their destruction to an
 * effect. The forms set up each portal through register_form_portal, while register_portals
 * prepares the effect that leave_effect creates.
 */
#include "world/portals.h"

#include "platform/engine.h"
#include "state/object_numbers.h"
#include "world/shared_behaviours.h"
#include "world/world_kinds.h"

namespace ritmo {

namespace {

void leave_effect(Engine& engine, Instance& self) {
  engine.create(O_EFECTO_PORTAL, self.x, self.y, 0, 0);
}

}  // namespace

void register_form_portal(Engine& engine, int portal, PortalShows shows, const SkinFamily& looks,
                          int slot) {
  // Returns before the kind is touched, so whatever motion another registration gave it stays.
  if (shows == PortalShows::Nothing) return;
  Kind& k = engine.kind(portal);
  // Holds a pointer to looks, which must outlive the handler.
  const auto choose_look = [family = &looks, slot](Engine& e, Instance& self) {
    ChooseSkin(e, self, *family, slot);
  };
  if (shows == PortalShows::LookAtCreation) k.create = choose_look;
  if (shows == PortalShows::LookAtAnimationEnd) k.animation_end = choose_look;
  MoveWithWorld(k);
  k.outside_room = RemoveOutsideRoom;
  k.destroy = leave_effect;
}

void register_portals(Engine& engine) {
  // The effect scrolls with the level where the portal was, and fades after one animation.
  Kind& effect = engine.kind(O_EFECTO_PORTAL);
  MoveWithWorld(effect);
  effect.animation_end = [](Engine& e, Instance& self) { e.destroy(self); };
}

}  // namespace ritmo
