#include "platform/sdl/window.h"

#include <cstdlib>
#include <string_view>

namespace ritmo {

namespace {

bool set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

bool shows_nothing(const char* driver) {
  if (!driver || set("SDL_VIDEODRIVER")) return false;
  const std::string_view d(driver);
  return d == "offscreen" || d == "dummy";
}

}  // namespace

// A software rasterizer spreads each frame over as many threads as the machine has cores, and the
// threads then cost more in waiting on each other than they draw at 960x540. Read when the
// renderer starts; a value the player set wins.
void bound_rasterizer_threads() { setenv("LP_NUM_THREADS", "2", 0); }

// Without a display SDL falls back to drivers that show nothing, and the game would run unseen
// for ever. Unless the player asked for a driver by name, that is no window at all.
std::string missing_display() {
  if (set("SDL_VIDEODRIVER")) return {};
#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) return std::string("no display to open a window on") + kNoWindowHint;
#endif
  return {};
}

Window::Window() {
  if (error_ = missing_display(); !error_.empty()) return;
#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
  // An X display alone: only X is tried, so that an unreachable one is the one line below and
  // not the other drivers' complaints as well.
  if (!set("SDL_VIDEODRIVER") && !set("WAYLAND_DISPLAY")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    const char* display = std::getenv("DISPLAY");
    error_ = std::string("cannot open a window") + (display && *display ? std::string(" on the display ") + display : "") +
             ": " + SDL_GetError() + kNoWindowHint;
    return;
  }
  video_up_ = true;
  if (shows_nothing(SDL_GetCurrentVideoDriver())) {
    const char* display = std::getenv("DISPLAY");
    error_ = std::string("cannot reach the display ") + (display ? display : "") + kNoWindowHint;
    return;
  }
  // Rotated and scaled sprites look best smoothed; the font asks for hard pixels itself.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  window_ = SDL_CreateWindow("Ritmo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kCanvasWidth,
                             kCanvasHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!window_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError() + kNoWindowHint;
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) error_ = std::string("cannot draw in the window: ") + SDL_GetError() + kNoWindowHint;
}

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_up_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::show() {
  if (window_) SDL_ShowWindow(window_);
}

void Window::set_fullscreen(bool on) {
  if (!window_ || on == fullscreen_) return;
  if (on) {
    SDL_GetWindowSize(window_, &windowed_w_, &windowed_h_);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, windowed_w_, windowed_h_);
  }
  fullscreen_ = on;
}

Letterbox Window::pointer_box() const {
  int w = kCanvasWidth, h = kCanvasHeight;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return fit_canvas(w, h);
}

Letterbox Window::output_box() const {
  int w = kCanvasWidth, h = kCanvasHeight;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return fit_canvas(w, h);
}

}  // namespace ritmo
