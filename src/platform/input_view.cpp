// Pointer and key input, and the view that maps the window onto the room.
#include "platform/engine_impl.h"

namespace ritmo {

namespace {
constexpr double kCanvasWidth = 960, kCanvasHeight = 540;
}

void Engine::input_down() {
  if (impl_->button_down) return;
  impl_->button_down = true;
  impl_->down_event = true;
}

void Engine::input_up() {
  if (!impl_->button_down) return;
  impl_->button_down = false;
  impl_->up_event = true;
}

void Engine::input_reset(bool held) {
  impl_->button_down = held;
  impl_->down_event = impl_->up_event = false;
}

void Engine::input_move_room(double x, double y) {
  impl_->pointer_in_window = false;
  impl_->pointer_x = x;
  impl_->pointer_y = y;
}

// Kept in window coordinates so that the room position follows the view at every frame.
void Engine::input_move_window(double wx, double wy) {
  impl_->pointer_in_window = true;
  impl_->pointer_wx = wx;
  impl_->pointer_wy = wy;
  const Vec2 p = window_to_room(wx, wy);
  impl_->pointer_x = p.x;
  impl_->pointer_y = p.y;
}

void Engine::input_key(int code) { impl_->keys_queued.push_back(code); }

bool Engine::pointer_held() const { return impl_->held; }
double Engine::pointer_x() const { return impl_->pointer_x; }
double Engine::pointer_y() const { return impl_->pointer_y; }

View& Engine::view() { return impl_->view; }
const View& Engine::view() const { return impl_->view; }

// The canvas shows the view rectangle, turned by the view angle about its centre; a positive
// angle turns the picture counterclockwise on screen.
Vec2 Engine::window_to_room(double wx, double wy) const {
  const View& v = impl_->view;
  const double c = dcos(v.angle), s = dsin(v.angle);
  const double px = wx - kCanvasWidth / 2, py = wy - kCanvasHeight / 2;
  const double qx = px * c - py * s, qy = px * s + py * c;  // undo the turn of the picture
  return {v.x + v.width / 2 + qx * v.width / kCanvasWidth,
          v.y + v.height / 2 + qy * v.height / kCanvasHeight};
}

Vec2 Engine::room_to_window(double rx, double ry) const {
  const View& v = impl_->view;
  const double c = dcos(v.angle), s = dsin(v.angle);
  const double qx = (rx - v.x - v.width / 2) * kCanvasWidth / v.width;
  const double qy = (ry - v.y - v.height / 2) * kCanvasHeight / v.height;
  return {kCanvasWidth / 2 + qx * c + qy * s, kCanvasHeight / 2 - qx * s + qy * c};
}

}  // namespace ritmo
