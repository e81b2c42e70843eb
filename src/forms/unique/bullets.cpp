#include "forms/unique/bullets.h"

#include "platform/engine.h"
#include "state/object_numbers.h"
#include "world/shared_behaviours.h"

namespace ritmo {

namespace {

constexpr double kBulletSpeed = 25;

// The direction is fixed here; the bullet flies past the point it aimed at.
void aim_at_pointer(Engine& engine, Instance& self) {
  engine.move_towards_point(self, engine.pointer_x(), engine.pointer_y(), kBulletSpeed);
}

void end_bullet(Engine& engine, Instance& self, Instance&) { engine.destroy(self); }

}  // namespace

void add_bullet_kinds(Engine& engine) {
  Kind& bullet = engine.kind(O_BALL_P03);
  bullet.create = aim_at_pointer;
  bullet.collision[O_PARTICULA_01] = end_bullet;
  bullet.collision[MATA_BALA_P03] = end_bullet;
  bullet.outside_room = RemoveOutsideRoom;
  engine.kind(MATA_BALA_P03).outside_room = RemoveOutsideRoom;
}

}  // namespace ritmo
