#pragma once
// The player's input from window events: the left mouse button and the first finger on a touch
// screen are the one pointer button, their position mapped onto the canvas; the released keys
// the game knows go by their key codes (the phone's back key as Backspace).
#include <SDL.h>

namespace ritmo {

class Engine;
class Window;

class LiveInput {
 public:
  LiveInput(Engine& engine, const Window& window) : engine_(engine), window_(window) {}

  void handle(const SDL_Event& e);
  // After the game waited (a dialog took the pointer's release), lets the button go if it is up.
  void resync();

 private:
  void move(double wx, double wy);
  void press();
  void release();

  Engine& engine_;
  const Window& window_;
  bool down_ = false;
  SDL_FingerID finger_ = 0;
  bool finger_active_ = false;
};

// The game's code for a released key, or -1 for a key the game ignores.
int game_key_code(SDL_Keycode key);

}  // namespace ritmo
