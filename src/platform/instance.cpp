#include "platform/instance.h"

#include <cmath>

#include "platform/engine_impl.h"
#include "platform/geometry.h"

namespace ritmo {

double Instance::speed() const { return std::hypot(hspeed, vspeed); }

double Instance::direction() const {
  if (hspeed == 0 && vspeed == 0) return last_direction;
  return point_direction(0, 0, hspeed, vspeed);
}

void Instance::set_motion(double dir, double s) {
  double d = std::fmod(dir, 360.0);
  if (d < 0) d += 360.0;
  store_changed(last_direction, d >= 360.0 ? 0 : d);
  store_changed(hspeed, s * dcos(dir));
  store_changed(vspeed, -s * dsin(dir));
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
