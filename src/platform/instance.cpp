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

Motion motion_of(double dir, double s) {
  thread_local std::uint64_t last_dir = 0, last_speed = 0;
  thread_local Motion last{};
  thread_local bool known = false;
  const auto dir_bits = std::bit_cast<std::uint64_t>(dir), speed_bits = std::bit_cast<std::uint64_t>(s);
  if (known && dir_bits == last_dir && speed_bits == last_speed) return last;
  double d = std::fmod(dir, 360.0);
  if (d < 0) d += 360.0;
  last = {d >= 360.0 ? 0 : d, s * dcos(dir), -s * dsin(dir)};
  last_dir = dir_bits;
  last_speed = speed_bits;
  known = true;
  return last;
}
}  // namespace

void Instance::set_motion(double dir, double s) {
  const Motion m = motion_of(dir, s);
  store_changed(last_direction, m.direction);
  store_changed(hspeed, m.hspeed);
  store_changed(vspeed, m.vspeed);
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
