#include "platform/sdl/window.h"

namespace ritmo {

Window::Window() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  // Rotated and scaled sprites look best smoothed; the font asks for hard pixels itself.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  window_ = SDL_CreateWindow("Ritmo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kCanvasWidth,
                             kCanvasHeight, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) error_ = std::string("cannot draw in the window: ") + SDL_GetError();
}

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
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
