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
  // The fields that every frame's walks read come first and fill two cache lines (the engine
  // keeps each instance on its own lines): the first holds the flags, the motion and the image,
  // which is what most step handlers and the animation read; the second the position and the
  // shape. The rest follow.
  bool alive = true;
  bool visible = true;
  bool outside = false;  // already reported wholly outside the room
  // Book-keeping of the engine: where the instance stands in its kind's index (IndexPlace).
  std::uint8_t indexed = 0;
  SpriteId sprite = kNoSprite;
  // Book-keeping of the engine: the phase serial in which the kind last changed.
  std::uint64_t changed_phase = 0;
  double hspeed = 0, vspeed = 0;
  double last_direction = 0;  // direction kept while the speed is 0
  double image_index = 0, image_speed = 1;
  double gravity = 0;  // a negative amount pulls the other way

  int kind = -1;  // object number
  double x = 0, y = 0;
  double xprevious = 0, yprevious = 0;
  double image_xscale = 1, image_yscale = 1, image_angle = 0;

  InstanceId id = kNoInstance;
  int indexed_kind = -1;  // book-keeping of the engine: the kind whose index `indexed` is about
  // Book-keeping of the engine: while 0 or more, the instance is parked (parking.cpp) and its
  // position and motion are as they were after that many of the parked frames.
  std::int64_t parked_at = -1;
  double gravity_direction = 270;
  int depth = 0;
  int image_blend = 0xFFFFFF;  // stored blue in the top byte, as the game's colour tables
  double image_alpha = 1;
  double xstart = 0, ystart = 0;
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
