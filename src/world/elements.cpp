// Hazards, decorations and orbs that do something by themselves: spin, take the theme colour,
// scroll, leave the room, place a companion, or end on their own.
#include "platform/engine.h"
#include "state/object_numbers.h"
#include "world/shared_behaviours.h"
#include "world/world_kinds.h"

namespace ritmo {

namespace {

enum class SpinAt { None, BeginStep, EndStep };

struct ElementRow {
  int object;
  bool tint;       // ApplyThemeTint at the begin step
  double spin;     // degrees added to the image angle once per frame
  SpinAt spin_at;
  bool scrolls;    // MoveWithWorld, and RemoveOutsideRoom
  int companion;   // placed on itself when the room starts; -1 for none
  bool one_shot;   // destroys itself when its animation first ends
};

constexpr int kNone = -1;

constexpr ElementRow kElements[] = {
    // hazards
    {O_ENEMIGO_01, false, 0, SpinAt::None, true, kNone, false},
    {O_ENEMIGO_02, false, 10, SpinAt::BeginStep, true, kNone, false},
    {O_ENEMIGO_04, true, 10, SpinAt::EndStep, true, kNone, false},
    {O_ENEMIGO_07, true, 0, SpinAt::None, true, kNone, false},
    {O_ENEMIGO_14, true, 0, SpinAt::None, true, O_ADORNO_ENEMIGO, false},
    {O_ENEMIGO_22, true, 12, SpinAt::EndStep, true, kNone, false},
    {O_ENEMIGO_40, false, 0, SpinAt::None, true, kNone, false},  // also the bullets' target
    // decorations
    {O_DECO_03, true, 4, SpinAt::EndStep, true, kNone, false},
    {O_DECO_08, true, 7, SpinAt::EndStep, true, kNone, false},
    {O_DECO_11, false, 10, SpinAt::EndStep, true, kNone, false},
    {O_DECO_20, false, 1, SpinAt::EndStep, true, kNone, false},
    {O_DECO_30, true, 2, SpinAt::EndStep, true, kNone, false},
    {O_LOL_07, true, 6, SpinAt::EndStep, true, kNone, false},
    {O_LOL_08, true, 5, SpinAt::EndStep, true, kNone, false},
    {O_LOL_08_new, false, 3, SpinAt::EndStep, true, kNone, false},
    {O_LOL_10_new, false, 4, SpinAt::EndStep, true, kNone, false},
    // the one-shot effect: stands where it is placed
    {O_RAYO, true, 0, SpinAt::None, false, kNone, true},
    // orbs and the scrolling element with a companion
    {ORBE_AMARILLO, false, 25, SpinAt::EndStep, true, O_ADORNO_ORBE, false},
    {ORBE_NEGRO, false, 25, SpinAt::EndStep, true, kNone, false},  // what a fired orb becomes
    {O_MINIS, false, 0, SpinAt::None, true, O_ADORNO_MINIS, false},
};

constexpr int kBulletNumber = O_BALL_P03;
constexpr int kSilver = 12632256;  // 192, 192, 192

void hit_by_bullet(Engine& engine, Instance& self, Instance& bullet) {
  engine.effect({.type = EffectType::Firework, .size = EffectSize::Large, .colour = kSilver,
                 .x = self.x, .y = self.y, .above = true});
  engine.destroy(bullet);
  engine.destroy(self);
}

}  // namespace

void register_elements(Engine& engine) {
  for (const ElementRow& row : kElements) {
    Kind& k = engine.kind(row.object);
    if (row.tint || row.spin_at == SpinAt::BeginStep) {
      k.begin_step = [row](Engine& e, Instance& self) {
        if (row.tint) ApplyThemeTint(e, self);
        if (row.spin_at == SpinAt::BeginStep) self.image_angle += row.spin;
      };
    }
    if (row.spin_at == SpinAt::EndStep)
      k.end_step = [row](Engine&, Instance& self) { self.image_angle += row.spin; };
    if (row.scrolls) {
      MoveWithWorld(k);
      k.outside_room = RemoveOutsideRoom;
    }
    if (row.companion != kNone)
      k.room_start = [row](Engine& e, Instance& self) { e.create(row.companion, self.x, self.y, 0, 0); };
    if (row.one_shot) k.animation_end = [](Engine& e, Instance& self) { e.destroy(self); };
  }
  engine.kind(O_ENEMIGO_40).collision[kBulletNumber] = hit_by_bullet;
}

}  // namespace ritmo
