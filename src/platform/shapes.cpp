// Collision shapes of instances and the motion helpers that test them against solid instances.
#include <algorithm>
#include <cmath>

#include "platform/engine_impl.h"

namespace ritmo {

bool Engine::Impl::shape_at(const Instance& inst, double x, double y, OrientedBox& out) const {
  const SpriteInfo* s = mask_of(inst);
  if (!s) return false;
  out = make_box(s->mask_left, s->mask_top, s->mask_right, s->mask_bottom, s->xorigin, s->yorigin,
                 x, y, inst.image_xscale, inst.image_yscale, inst.image_angle);
  return true;
}

bool Engine::Impl::turned_bounds_at(const Instance& inst, double x, double y, Bounds& out) const {
  OrientedBox b;
  if (!shape_at(inst, x, y, b)) return false;
  out = {b.min_x, b.min_y, b.max_x, b.max_y};
  return true;
}

// A turned shape lies in the square about its origin that holds it at every angle, with a margin
// far wider than the rounding of its corners: a test that the square settles needs no turned box.
bool Engine::Impl::any_angle_bounds(const Instance& inst, Bounds& out) const {
  if (inst.image_angle == 0 || inst.sprite < 0 || inst.sprite >= static_cast<int>(masks.size()) ||
      inst.image_xscale == 0 || inst.image_yscale == 0)
    return false;
  const MaskOffsets& m = masks[static_cast<std::size_t>(inst.sprite)];
  if (!m.some) return false;
  const double reach = std::max(std::abs(m.left), std::abs(m.right)) * std::abs(inst.image_xscale) +
                       std::max(std::abs(m.top), std::abs(m.bottom)) * std::abs(inst.image_yscale);
  const double r = reach + 1e-6 * (1 + std::abs(inst.x) + std::abs(inst.y) + reach);
  out = {inst.x - r, inst.y - r, inst.x + r, inst.y + r};
  return true;
}

bool Engine::Impl::touches(const Instance& a, double ax, double ay, const Bounds& ab,
                           const Instance& b) const {
  Bounds bb;
  if (&a == &b) return false;
  if (any_angle_bounds(b, bb) && !bounds_meet(ab, bb)) return false;  // far apart at any angle
  if (!bounds_at(b, b.x, b.y, bb)) return false;
  if (!bounds_meet(ab, bb)) return false;
  if (a.image_angle == 0 && b.image_angle == 0) return true;  // the bounds are the boxes
  OrientedBox oa, ob;
  shape_at(a, ax, ay, oa);
  shape_at(b, b.x, b.y, ob);
  return boxes_overlap(oa, ob);
}

// Solid instances (not `inst`) whose bounds meet the region: the candidates of a search. A large
// solid kind is asked through its index.
void Engine::Impl::gather_solids(const Instance& inst, const Bounds& region,
                                 std::vector<const Instance*>& out) const {
  Impl& m = const_cast<Impl&>(*this);
  m.refresh_kinds();
  for (int n : solid_kinds) {
    KindEntry& e = *entry(n);
    const std::vector<Instance*>* near = &e.members;
    if (use_index(e)) {
      solid_scratch.clear();
      m.query_index(e, region, solid_scratch);
      near = &solid_scratch;
    }
    for (Instance* other : *near) {
      if (parked_count > 0 && other->parked_at >= 0) settle(*other);
      Bounds b;
      if (other == &inst || !other->alive || !bounds_at(*other, other->x, other->y, b)) continue;
      if (b.max_x < region.min_x || b.min_x > region.max_x || b.max_y < region.min_y ||
          b.min_y > region.max_y)
        continue;
      out.push_back(other);
    }
  }
}

bool Engine::Impl::free_among(const Instance& inst, double x, double y,
                              const std::vector<const Instance*>& solids) const {
  Bounds b;
  if (!bounds_at(inst, x, y, b)) return true;
  for (const Instance* other : solids)
    if (touches(inst, x, y, b, *other)) return false;
  return true;
}

OrientedBox Engine::box(const Instance& inst) const { return box_at(inst, inst.x, inst.y); }

// Without a shape: an empty box at the point, which overlaps nothing.
OrientedBox Engine::box_at(const Instance& inst, double x, double y) const {
  OrientedBox b;
  if (impl_->shape_at(inst, x, y, b)) return b;
  b.corners.fill({x, y});
  b.min_x = b.max_x = x;
  b.min_y = b.max_y = y;
  return b;
}

bool Engine::overlaps(const Instance& a, const Instance& b) const {
  Bounds ab;
  return impl_->bounds_at(a, a.x, a.y, ab) && impl_->touches(a, a.x, a.y, ab, b);
}

bool Engine::place_free(const Instance& inst, double x, double y) const {
  Bounds b;
  if (!impl_->bounds_at(inst, x, y, b)) return true;
  std::vector<const Instance*> solids;
  impl_->gather_solids(inst, b, solids);
  return impl_->free_among(inst, x, y, solids);
}

Instance* Engine::instance_at(const Instance& inst, double x, double y, int kind) {
  Bounds b;
  if (!impl_->bounds_at(inst, x, y, b)) return nullptr;
  for (Instance* other : instances(kind))
    if (impl_->touches(inst, x, y, b, *other)) return other;
  return nullptr;
}

void Engine::move_contact_solid(Instance& inst, double direction, double max_distance) {
  const double distance = max_distance <= 0 ? kDefaultContactDistance : max_distance;
  const double dx = dcos(direction), dy = -dsin(direction);
  Bounds b;
  if (!impl_->bounds_at(inst, inst.x, inst.y, b)) {  // nothing to touch with
    inst.x += dx * distance;
    inst.y += dy * distance;
    return;
  }
  // Only solids near the whole path can stop it; gather them once.
  const Bounds path{b.min_x + std::min(0.0, dx * distance), b.min_y + std::min(0.0, dy * distance),
                    b.max_x + std::max(0.0, dx * distance), b.max_y + std::max(0.0, dy * distance)};
  std::vector<const Instance*> solids;
  impl_->gather_solids(inst, path, solids);
  if (!impl_->free_among(inst, inst.x, inst.y, solids)) return;  // already in contact: no move
  double moved = 0;
  while (moved < distance) {
    const double step = std::min(1.0, distance - moved);
    const double nx = inst.x + dx * step, ny = inst.y + dy * step;
    if (!impl_->free_among(inst, nx, ny, solids)) break;
    inst.x = nx;
    inst.y = ny;
    moved += step;
  }
}

bool Engine::step_toward(Instance& inst, double x, double y, double step) {
  const double d = point_distance(inst.x, inst.y, x, y);
  if (step <= 0 && d > 0) return false;
  double nx = x, ny = y;
  if (d > step) {
    nx = inst.x + (x - inst.x) / d * step;
    ny = inst.y + (y - inst.y) / d * step;
  }
  if (!place_free(inst, nx, ny)) return false;
  inst.x = nx;
  inst.y = ny;
  return true;
}

void Engine::move_towards_point(Instance& inst, double x, double y, double speed) {
  inst.set_motion(point_direction(inst.x, inst.y, x, y), speed);
}

// Wholly outside [0, w] x [0, h]: a box that only touches an edge from outside is outside.
bool Engine::outside_room(const Instance& inst) const {
  return impl_->outside(inst, room_width(), room_height());
}

bool Engine::Impl::outside(const Instance& inst, double w, double h) const {
  Bounds b;
  if (any_angle_bounds(inst, b) && b.min_x > 0 && b.max_x < w && b.min_y > 0 && b.max_y < h)
    return false;  // wholly inside at every angle
  if (!bounds_at(inst, inst.x, inst.y, b)) return inst.x < 0 || inst.x > w || inst.y < 0 || inst.y > h;
  return b.max_x <= 0 || b.min_x >= w || b.max_y <= 0 || b.min_y >= h;
}

bool Engine::pointer_over(const Instance& inst) const {
  OrientedBox b;
  return impl_->shape_at(inst, inst.x, inst.y, b) &&
         box_contains(b, impl_->pointer_x, impl_->pointer_y);
}

}  // namespace ritmo
