// Parked instances: a level's elements mostly only move with the world, frame after frame, and
// nothing else happens to them until the form comes near. Such an instance is left out of the
// motion, animation and outside-room walks; each frame's motion of the world is kept in a log,
// and the instance takes the log's moves on, one by one as the walk would have made them, as
// soon as anything may read it: a handler handed it, find, first or instances returned it, a
// collision or solid test looks at it, its kind's index is built, a snapshot is taken. An
// instance with an outside-room handler is tested again a little before it may reach an edge.
#include <algorithm>
#include <cmath>

#include "platform/engine_impl.h"
#include "platform/repeated_sum.h"

namespace ritmo {

namespace {
// How far inside the room a parked instance stays: far beyond the rounding of its moves.
constexpr double kEdgeMargin = 1;
constexpr std::int64_t kNever = std::int64_t{1} << 50;

// The frames (beyond the current one) that bounds `b`, moving by (dx, dy) each frame, still meet
// the room [0, w] x [0, h] by the margin; -1 when they do not now.
std::int64_t frames_inside(const Bounds& b, double w, double h, double dx, double dy) {
  struct Side {
    double room_left;  // how far the bounds reach into the room past this side, less the margin
    double closing;    // how fast that shrinks
  };
  std::int64_t frames = kNever;
  for (const Side s : {Side{b.max_x - kEdgeMargin, -dx}, Side{w - kEdgeMargin - b.min_x, dx},
                       Side{b.max_y - kEdgeMargin, -dy}, Side{h - kEdgeMargin - b.min_y, dy}}) {
    if (!(s.room_left > 0)) return -1;
    if (s.closing <= 0) continue;
    const double n = std::floor(s.room_left / s.closing) - 1;
    if (n < static_cast<double>(frames)) frames = static_cast<std::int64_t>(std::max(n, -1.0));
  }
  return frames;
}
}  // namespace

bool Engine::Impl::parks_idle(const Kind& k) {
  const bool alarm = std::any_of(k.alarm.begin(), k.alarm.end(), [](const Handler& a) { return bool(a); });
  return !k.begin_step && !k.step && !k.end_step && !alarm && !k.button_held && !k.button_pressed &&
         !k.button_released && !k.button_held_over && !k.button_pressed_over &&
         !k.button_released_over && k.key_released.empty() && !k.animation_update &&
         !k.animation_end && !k.draw && k.collision.empty();
}

// One motion of the world for every instance left to the motion phase, the same as the frames
// parked so far; nothing drawn; no instance held by code outside the handlers, which could read
// it at any time.
bool Engine::Impl::may_park(const MotionAnswer& frame_motion) const {
  if (!deferred_source || drawing || held_outside || !frame_motion.moves) return false;
  if (frame_motion.hspeed != delta_x || frame_motion.vspeed != delta_y) return false;
  return park_log.empty() || (park_source == deferred_source && park_log.back() == frame_motion);
}

void Engine::Impl::park_if_idle(Instance& inst, std::size_t at, bool watches_outside) {
  // Its image stays: one image from the start at the usual speed, or no sprite at all.
  if (inst.sprite >= 0 && inst.sprite < static_cast<int>(masks.size())) {
    if (!shows_still_image(inst, masks[static_cast<std::size_t>(inst.sprite)].frames)) return;
  }
  std::int64_t frames = kNever;
  if (watches_outside) {
    Bounds b;
    if (inst.outside || inst.image_angle != 0 || !bounds_at(inst, inst.x, inst.y, b)) return;
    frames = frames_inside(b, engine.room_width(), engine.room_height(), inst.hspeed, inst.vspeed);
    if (frames < 0) return;
  }
  const auto logged = static_cast<std::int64_t>(park_log.size());
  inst.parked_at = logged;
  order_parked[at] = 1;
  ++parked_count;
  if (inst.indexed & kSorted) ++parked_sorted;
  if (watches_outside && frames < kNever) {
    park_watch.push_back({logged + frames, &inst, inst.id});
    std::push_heap(park_watch.begin(), park_watch.end(), std::greater<>{});
  }
}

// The moves the walk would have made, each as it would have made it.
void Engine::Impl::settle(Instance& inst) const {
  const auto end = static_cast<std::int64_t>(park_log.size());
  if (inst.parked_at >= end) return;
  take_on(inst, park_log[static_cast<std::size_t>(inst.parked_at)]);  // every entry alike
  const std::int64_t moves = end - inst.parked_at;
  inst.x = add_repeatedly(inst.x, inst.hspeed, moves, inst.xprevious);
  inst.y = add_repeatedly(inst.y, inst.vspeed, moves, inst.yprevious);
  inst.parked_at = end;
}

void Engine::Impl::unpark(Instance& inst) {
  if (parked_count == 0 || inst.parked_at < 0) return;
  settle(inst);
  inst.parked_at = -1;
  order_parked[order_index(inst)] = 0;
  if (inst.indexed & kSorted) --parked_sorted;
  if (--parked_count == 0) forget_parking();
}

void Engine::Impl::unpark_all() {
  if (parked_count == 0) return;
  for (std::size_t at = 0; at < order.size(); ++at) {
    if (!order_parked[at]) continue;
    settle(*order[at]);
    order[at]->parked_at = -1;
    order_parked[at] = 0;
  }
  forget_parking();
}

void Engine::Impl::unpark_near_edges() {
  const auto logged = static_cast<std::int64_t>(park_log.size());
  while (!park_watch.empty() && park_watch.front().safe_until < logged) {
    std::pop_heap(park_watch.begin(), park_watch.end(), std::greater<>{});
    const ParkWatch w = park_watch.back();
    park_watch.pop_back();
    // The slot may hold another instance by now. One parked again since has a later watch
    // too: this one only walks it again a little sooner.
    if (w.inst->id == w.id && w.inst->parked_at >= 0) unpark(*w.inst);
  }
}

// The flags beside `order` stay as they are (all clear when nothing is parked).
void Engine::Impl::forget_parking() {
  parked_count = 0;
  parked_sorted = 0;
  park_log.clear();
  park_source = nullptr;
  park_watch.clear();
}

}  // namespace ritmo
