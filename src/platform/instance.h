#pragma once
// One live instance. Speed and direction are a view of the velocity (hspeed, vspeed); use the
// setters so that the two views stay one.
#include <array>
#include <cstdint>

#include "platform/kind.h"

namespace ritmo {

using InstanceId = std::int64_t;  // stable for the life of the instance; 0 is "none"
inline constexpr InstanceId kNoInstance = 0;
inline constexpr int kVarCount = 8;  // per-kind variables; each kind names its own slots

struct Instance {
  // Fields in the order the frame loop reads them, so that a phase touches few cache lines.
  InstanceId id = kNoInstance;
  int kind = -1;  // object number
  SpriteId sprite = kNoSprite;
  bool alive = true;
  bool visible = true;
  bool outside = false;  // already reported wholly outside the room
  // Book-keeping of the engine: the phase serial in which the kind last changed.
  std::uint64_t changed_phase = 0;
  double x = 0, y = 0;
  double xprevious = 0, yprevious = 0;
  double hspeed = 0, vspeed = 0;
  double last_direction = 0;  // direction kept while the speed is 0
  double gravity = 0, gravity_direction = 270;  // a negative amount pulls the other way
  double image_index = 0, image_speed = 1;
  double image_xscale = 1, image_yscale = 1, image_angle = 0;
  double xstart = 0, ystart = 0;
  int image_blend = 0xFFFFFF;  // stored blue in the top byte, as the game's colour tables
  double image_alpha = 1;
  int depth = 0;
  std::array<int, kAlarmCount> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<double, kVarCount> var{};

  double speed() const;
  double direction() const;  // degrees in [0, 360)
  void set_speed(double s);
  void set_direction(double d);
  void set_motion(double direction, double speed);
  void set_hspeed(double h);
  void set_vspeed(double v);
};

}  // namespace ritmo
