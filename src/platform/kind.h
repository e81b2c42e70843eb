#pragma once
// An object kind: its number, name, defaults and handlers. The engine knows kinds only as this data.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "platform/sprite_info.h"

namespace ritmo {

class Engine;
struct Instance;

using Handler = std::function<void(Engine&, Instance& self)>;
using CollisionHandler = std::function<void(Engine&, Instance& self, Instance& other)>;

inline constexpr int kAlarmCount = 12;

struct Kind {
  int number = -1;
  std::string name;
  SpriteId sprite = kNoSprite;  // default sprite
  bool solid = false;
  int depth = 0;                // larger depth draws further behind
  bool visible = true;

  Handler create, destroy;
  Handler begin_step, step, end_step;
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
