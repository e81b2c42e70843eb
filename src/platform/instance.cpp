#include "platform/instance.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine_impl.h"
#include "platform/geometry.h"

namespace ritmo {

double Instance::speed() const { return std::hypot(hspeed, vspeed); }

double Instance::direction() const {
  if (hspeed == 0 && vspeed == 0) return last_direction;
  return point_direction(0, 0, hspeed, vspeed);
}

namespace {
// The motion that set_motion makes of a direction and a speed. Most calls repeat the one before
// (the many elements that move alike), so the last answer is kept, keyed by the inputs' bits.
struct Motion {
  double direction = 0, hspeed = 0, vspeed = 0;
};

struct LastMotion {
  std::uint64_t dir = 0, speed = 0;  // the inputs' bits
  Motion motion{};
  bool known = false;
};
thread_local LastMotion last_motion;

// Out of the way of the calls that repeat the one before.
[[gnu::noinline]] const Motion& work_out_motion(double dir, double s) {
  double d = std::fmod(dir, 360.0);
  if (d < 0) d += 360.0;
  last_motion = {std::bit_cast<std::uint64_t>(dir), std::bit_cast<std::uint64_t>(s),
                 {d >= 360.0 ? 0 : d, s * dcos(dir), -s * dsin(dir)}, true};
  return last_motion.motion;
}
}  // namespace

void Instance::set_motion(double dir, double s) {
  const LastMotion& last = last_motion;
  const bool again = last.known && std::bit_cast<std::uint64_t>(dir) == last.dir &&
                     std::bit_cast<std::uint64_t>(s) == last.speed;
  const Motion& m = again ? last.motion : work_out_motion(dir, s);
  store_motion(*this, m.direction, m.hspeed, m.vspeed);
}

void Instance::set_speed(double s) { set_motion(direction(), s); }

void Instance::set_direction(double d) { set_motion(d, speed()); }

void Instance::set_hspeed(double h) {
  hspeed = h;
  if (hspeed != 0 || vspeed != 0) last_direction = direction();
}

void Instance::set_vspeed(double v) {
  vspeed = v;
  if (hspeed != 0 || vspeed != 0) last_direction = direction();
}

}  // namespace ritmo
