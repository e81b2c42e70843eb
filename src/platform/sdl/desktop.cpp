#include "platform/sdl/desktop.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <thread>

#include "platform/engine.h"
#include "platform/frame_rate.h"
#include "platform/input_script.h"
#include "platform/sdl/atlas.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/effects.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/live_input.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"

namespace ritmo {

namespace {

constexpr int kMaxCatchUp = 5;  // frames run at once after a stall before the clock lets go

FrameClock::Nanos now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void sleep_until(FrameClock::Nanos t) {
  std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(t)));
}

// For the start-up benchmark: the wall-clock moment of the first picture, which a script that
// noted the moment it started the program turns into the time to the first picture.
void mark_first_picture() {
  if (!std::getenv("RITMO_MARK_FIRST_PICTURE")) return;
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  std::fprintf(stderr, "ritmo: first picture at %.6f\n", std::chrono::duration<double>(since_epoch).count());
}

}  // namespace

// In the order they are made; they go in reverse. What draws needs the window to have opened; the
// sprites are painted while it opens.
struct Desktop::Parts {
  Parts(Engine& e, std::span<const SpriteDef> sprites, std::vector<Score> scores)
      : engine(e),
        // Nothing to paint for when no window can open.
        painting(missing_display().empty() ? std::async(std::launch::async, [sprites] { return paint_atlas(sprites); })
                                           : std::future<PaintedAtlas>()),
        input(e, window) {
    if (!window.error().empty()) return;
    atlas = std::make_unique<Atlas>(window.renderer(), sprites, painting.get());
    renderer = std::make_unique<Renderer>(window.renderer(), *atlas, sprites);
    audio = std::make_unique<AudioOutput>(std::move(scores));
    services = std::make_unique<DesktopServices>(e, window, *renderer, *audio, effects);
  }

  Engine& engine;
  std::future<PaintedAtlas> painting;
  Window window;
  Effects effects;
  LiveInput input;
  std::unique_ptr<Atlas> atlas;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<AudioOutput> audio;
  std::unique_ptr<DesktopServices> services;
};

Desktop::Desktop(Engine& engine, std::span<const SpriteDef> sprites, std::vector<Score> scores) {
  SDL_SetMainReady();
  bound_rasterizer_threads();
  parts_ = std::make_unique<Parts>(engine, sprites, std::move(scores));
  if (!parts_->window.error().empty()) error_ = parts_->window.error();
  else if (!parts_->renderer->ok()) error_ = std::string("cannot draw in the window: ") + SDL_GetError() + kNoWindowHint;
  if (!error_.empty()) {
    parts_.reset();
    SDL_Quit();
  }
}

void Desktop::attach() {
  if (!parts_ || attached_) return;
  attached_ = true;
  parts_->engine.set_services(parts_->services.get());
  parts_->engine.set_drawing(true);
  parts_->window.show();
}

Desktop::~Desktop() {
  if (!parts_) return;
  if (attached_) parts_->engine.set_services(nullptr);
  parts_.reset();
  SDL_Quit();
}

const std::string& Desktop::error() const { return error_; }

int Desktop::run(const DesktopOptions& options) {
  if (!parts_) {
    std::cerr << "ritmo: " << error_ << '\n';
    return 1;
  }
  attach();
  Parts& p = *parts_;
  Engine& engine = p.engine;
  p.services->configure(options.script, options.ad_cards);
  auto finished = [&] {
    return engine.game_ended() || p.services->quit_requested() || (options.frames > 0 && engine.frame() >= options.frames);
  };

  FrameClock clock(kFramesPerSecond, kMaxCatchUp);
  clock.restart(now());
  bool closed = false, shown = false;
  while (!closed && !finished()) {
    for (SDL_Event e; SDL_PollEvent(&e);) {
      if (e.type == SDL_QUIT) closed = true;
      else if (!options.script) p.input.handle(e);
    }
    if (closed) break;
    const int due = clock.take_due(now());
    for (int i = 0; i < due && !finished(); ++i) {
      if (options.script) options.script->feed(engine, engine.frame());
      engine.step_frame();
      p.effects.step();
      if (p.services->take_waited()) {
        // The game stood still behind a dialog or a card: no catching up on that time.
        if (!options.script) p.input.resync();
        clock.restart(now());
        break;
      }
    }
    if (due > 0) {
      p.renderer->show_room(engine.view(), engine.draw_list(), p.effects, p.window.output_box());
      if (!shown) mark_first_picture();
      shown = true;
    }
    if (!finished()) sleep_until(clock.next_deadline());
  }

  if (!options.screenshot.empty()) {
    std::string error;
    if (!p.renderer->save_bmp(options.screenshot, error)) {
      std::cerr << "ritmo: cannot write the screenshot " << options.screenshot << ": " << error << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace ritmo
