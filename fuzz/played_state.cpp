/*
 * Drives an engine with a button pattern derived from the input, then aborts through require if
 * any checked number of an instance or the view is NaN or infinite. The checks run once, after the
 * last frame.
 */
#include "played_state.h"

#include <cmath>
#include <string_view>

#include "platform/engine.h"
#include "targets.h"

namespace ritmo::fuzz {

void play_and_check(Engine& engine, std::string_view input, int frames) {
  bool held = false;
  // A game that ends early stops the play, but its state is still checked.
  for (int f = 0; f < frames && !engine.game_ended(); ++f) {
    const bool now = held_on_frame(input, f);
    // Only changes are sent, so a held button gives one input_down.
    if (now != held) now ? engine.input_down() : engine.input_up();
    held = now;
    engine.step_frame();
  }
  for (const Instance* i : engine.instances())
    for (double v : {i->x, i->y, i->xprevious, i->yprevious, i->hspeed, i->vspeed, i->gravity,
                     i->gravity_direction, i->image_index, i->image_speed, i->image_xscale,
                     i->image_yscale, i->image_angle, i->image_alpha})
      require(std::isfinite(v), "an instance's number is no longer finite");
  for (const Instance* i : engine.instances())
    for (double v : i->var) require(std::isfinite(v), "an instance variable is no longer finite");
  const View& view = engine.view();
  for (double v : {view.x, view.y, view.width, view.height, view.angle})
    require(std::isfinite(v), "the view's number is no longer finite");
}

}  // namespace ritmo::fuzz
