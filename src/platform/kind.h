#pragma once
// An object kind: its number, name, defaults and handlers. The engine knows kinds only as this data.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/sprite_info.h"

namespace ritmo {

class Engine;
struct Instance;

using Handler = std::function<void(Engine&, Instance& self)>;
using CollisionHandler = std::function<void(Engine&, Instance& self, Instance& other)>;

inline constexpr int kAlarmCount = 12;

// A motion that every instance of the kinds that share it takes on at its turn in the step phase,
// as set_motion(direction, speed) gives it, without a handler call per instance: the many elements of
// a level that all move alike. The source gives the direction and speed, or false to leave the
// motion as it is. It is asked at most once between two handlers, so it must read nothing that
// only the passing of the step phase itself changes.
using MotionSource = std::function<bool(Engine&, double& direction, double& speed)>;

struct Kind {
  int number = -1;
  std::string name;
  SpriteId sprite = kNoSprite;  // default sprite
  bool solid = false;
  int depth = 0;                // larger depth draws further behind
  bool visible = true;

  Handler create, destroy;
  Handler begin_step, step, end_step;
  std::shared_ptr<const MotionSource> step_motion;  // in the step phase, before `step`
  std::array<Handler, kAlarmCount> alarm;
  Handler button_held, button_pressed, button_released;             // anywhere
  Handler button_held_over, button_pressed_over, button_released_over;  // pointer over the instance
  std::map<int, Handler> key_released;                              // by key code
  Handler animation_update, animation_end;
  Handler outside_room;
  Handler room_start, game_start;
  Handler draw;                 // replaces the default sprite drawing
  std::map<int, CollisionHandler> collision;  // keyed by the partner's object number

  // One handler serving a run of partner numbers [first, last].
  void on_collision(int first, int last, const CollisionHandler& h) {
    for (int n = first; n <= last; ++n) collision[n] = h;
  }
};

}  // namespace ritmo
