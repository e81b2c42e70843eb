// Coins in the levels and the counter that shows the balance. A coin pays on the first frame of
// contact with a form and turns into the picked-up coin at once; the engine skips the rest of an
// instance's contacts once it has changed kind, so two forms touching it in one frame pay once.
#include <string>

#include "assets/fonts.h"
#include "frontend/front_kinds.h"
#include "frontend/frontend_numbers.h"
#include "frontend/rewards.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"
#include "world/shared_behaviours.h"

namespace ritmo {

namespace {

constexpr int kCounterFont = 0;
constexpr int kCounterColour = 65535;  // yellow, blue in the top byte
constexpr int kCounterDepth = -2000;   // the balance stays in front of the level and its flash

// The number in the settings that the drawing before left, and only then the counter's own: so
// the first drawing of a run is in the platform's default font and colour.
void draw_counter(Engine& e, Instance& self) {
  DrawSettings& settings = e.draw_settings();
  e.draw_text({.x = self.x, .y = self.y, .text = std::to_string(game_state(e).coins[1]),
               .colour = settings.colour, .scale = font_scale(settings.font),
               .centred = settings.centred});
  settings.font = kCounterFont;
  settings.centred = false;
  settings.colour = kCounterColour;
}

}  // namespace

void register_coins(Engine& engine) {
  Kind& coin = define_front_kind(engine, O_MONEDA_MAS, "O_MONEDA_MAS", "S_MONEDA_MAS");
  MoveWithWorld(coin);
  on_touch_by_form(coin, [](Engine& e, Instance& self, Instance&) {
    add_coins(game_state(e), 1);
    e.change_kind(self, O_MONEDA_DEATH);
  });

  // Keeps the motion of the coin's last world step; gone when its picture has played.
  define_front_kind(engine, O_MONEDA_DEATH, "O_MONEDA_DEATH", "S_MONEDA_DEATH").animation_end =
      [](Engine& e, Instance& self) { e.destroy(self); };

  define_front_kind(engine, O_CONTADOR_MONEDAS, "O_CONTADOR_MONEDAS", "", kCounterDepth).draw =
      draw_counter;
}

}  // namespace ritmo
