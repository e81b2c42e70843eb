#pragma once
// The game's window: "Ritmo", 960x540 to begin with, resizable, and the full-screen switch.
#include <SDL.h>

#include <string>

#include "platform/sdl/letterbox.h"

namespace ritmo {

// Closes every message of a window that cannot be made.
inline constexpr const char* kNoWindowHint = "; ritmo --headless runs without one";

// Why no window can open here (no display to open it on), or empty when one may.
std::string missing_display();
// Call before any other thread starts: it sets the environment that the renderer reads.
void bound_rasterizer_threads();

class Window {
 public:
  Window();  // hidden; check error() before use: a one-line message for the player
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& error() const { return error_; }
  SDL_Window* sdl() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

  void show();
  // Full screen at the desktop's resolution; back to the window's last size.
  void set_fullscreen(bool on);
  // Where the canvas sits: in window coordinates (pointer events) and in output pixels (drawing).
  Letterbox pointer_box() const;
  Letterbox output_box() const;
  // A pointer event's window position on the canvas.
  Vec2 canvas_point(double wx, double wy) const { return window_to_canvas(pointer_box(), wx, wy); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool video_up_ = false;
  bool fullscreen_ = false;
  int windowed_w_ = kCanvasWidth, windowed_h_ = kCanvasHeight;
  std::string error_;
};

}  // namespace ritmo
