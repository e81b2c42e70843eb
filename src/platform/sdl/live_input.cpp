/*
 * Turns SDL events into engine calls. Pointer positions pass through the window's canvas mapping
 * and go to the engine before the press or release they belong to, so the button changes at the
 * right place. down_ remembers a press the engine was told of, which lets a focus loss or resync()
 * send the release that no event will bring.
 */
#include "platform/sdl/live_input.h"

#include "platform/engine.h"
#include "platform/key_codes.h"
#include "platform/sdl/window.h"

namespace ritmo {

namespace {

struct KeyRow {
  SDL_Keycode key;
  int code;
};
constexpr KeyRow kKeys[] = {
    {SDLK_BACKSPACE, kKeyBackspace},
    {SDLK_AC_BACK, kKeyBackspace},  // the phone's back key
    {SDLK_ESCAPE, kKeyEscape},
    {SDLK_DELETE, kKeyDelete},
};

}  // namespace

int game_key_code(SDL_Keycode key) {
  for (const KeyRow& row : kKeys)
    if (row.key == key) return row.code;
  // No key in the table has a negative code, so handle() can drop unknown keys by sign.
  return -1;
}

void LiveInput::move(double wx, double wy) {
  const Vec2 c = window_.canvas_point(wx, wy);
  engine_.input_move_window(c.x, c.y);
}

void LiveInput::press() {
  down_ = true;
  engine_.input_down();
}

void LiveInput::release() {
  down_ = false;
  engine_.input_up();
}

void LiveInput::handle(const SDL_Event& e) {
  int w = 0, h = 0;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) move(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's copies of them as mouse events are left out.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      move(e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) press();
      else release();
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A finger is adopted only while none is held; until it lifts, events of other fingers leave
      // through the branch below.
      if (e.type == SDL_FINGERDOWN && !finger_active_) {
        finger_active_ = true;
        finger_ = e.tfinger.fingerId;
      } else if (!finger_active_ || e.tfinger.fingerId != finger_) {
        break;  // only the first finger is the button
      }
      // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide becomes
      // 400.
      SDL_GetWindowSize(window_.sdl(), &w, &h);
      move(e.tfinger.x * w, e.tfinger.y * h);
      if (e.type == SDL_FINGERDOWN) press();
      if (e.type == SDL_FINGERUP) {
        finger_active_ = false;
        release();
      }
      break;
    case SDL_KEYUP:
      if (const int code = game_key_code(e.key.keysym.sym); code >= 0) engine_.input_key(code);
      break;
    case SDL_WINDOWEVENT:
      // A button held while the window loses the focus would never see its release.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && down_) release();
      break;
    default: break;
  }
}

void LiveInput::resync() {
  if (!down_) return;
  const bool mouse_held = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
  const bool finger_held = finger_active_ && SDL_GetNumTouchDevices() > 0 &&
                           SDL_GetNumTouchFingers(SDL_GetTouchDevice(0)) > 0;
  if (mouse_held || finger_held) return;
  // The finger's own release may have gone to another event loop; left set, the flag would make
  // handle() ignore every new finger with a different id.
  finger_active_ = false;
  release();
}

}  // namespace ritmo
