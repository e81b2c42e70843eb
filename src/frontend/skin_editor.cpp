// The skin editor: one icon per `player` slot, showing the look that the slot chooses for its
// form. A press moves the slot to the next look and restarts the room, which rebuilds every icon
// from the slots; the editor keeps no state of its own.
#include <array>

#include "assets/sprites_forms.h"
#include "frontend/front_kinds.h"
#include "frontend/frontend_numbers.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/kind_table.h"
#include "world/shared_behaviours.h"

namespace ritmo {

namespace {

constexpr int kLooks = 5;

struct Icon {
  const char* name;
  int slot;                  // the form with object number n reads slot n + 1
  const SkinFamily* looks;   // what the form shows under normal gravity
};

// Numbered from kIconFirst in this order. The flying robot shares the robot's slot 5, so it has
// no icon; the robot's own looks stand for both.
constexpr Icon kIcons[] = {
    {"O_ICONO_01", 2, &skins::kDoble},        {"O_ICONO_02", 3, &skins::kAntiJump},
    {"O_ICONO_03", 4, &skins::kJectpack},     {"O_ICONO_04", 14, &skins::kOjo},
    {"O_ICONO_05", 8, &skins::kBackingBall},  {"O_ICONO_06", 11, &skins::kEstrella},
    {"O_ICONO_07", 13, &skins::kPlayer07},    {"O_ICONO_08", 1, &skins::kBall},
    {"O_ICONO_09", 5, &skins::kRobot},        {"O_ICONO_10", 7, &skins::kUfo},
    {"O_ICONO_11", 10, &skins::kNave},        {"O_ICONO_12", 6, &skins::kBallGravity},
    {"O_ICONO_13", 9, &skins::kWave},         {"O_ICONO_14", 12, &skins::kSpider},
    {"O_ICONO_15", 15, &skins::kCitus},
};

// 1..4 step on and 5 wraps to 1. A value from an old save outside 1..5 (too big, zero or below)
// also gives 1, so no press can overflow and no icon stays blank for more than one press.
int next_look(int look) { return look >= 1 && look < kLooks ? look + 1 : 1; }

void register_icon(Engine& engine, int number, const Icon& icon) {
  Kind& kind = define_front_kind(engine, number, icon.name, "S_ICONO");
  std::array<SpriteId, kLooks> looks{};
  for (std::size_t i = 0; i < looks.size(); ++i) looks[i] = engine.sprite_id((*icon.looks)[i]);
  const int slot = icon.slot;

  // A slot outside 1..5 leaves the icon's own picture.
  kind.create = [slot, looks](Engine& e, Instance& self) {
    const int look = game_state(e).player[slot];
    if (look >= 1 && look <= kLooks) show_sprite(self, looks[static_cast<std::size_t>(look - 1)]);
  };
  kind.button_pressed_over = [slot](Engine& e, Instance&) {
    int& look = game_state(e).player[slot];
    look = next_look(look);
    e.room_restart();
  };
  kind.room_start = [](Engine& e, Instance& self) { e.create(O_ADORNO_ICONO, self.x, self.y, 0, 0); };
}

}  // namespace

void register_skin_editor(Engine& engine) {
  for (int i = 0; i < static_cast<int>(std::size(kIcons)); ++i)
    register_icon(engine, kIconFirst + i, kIcons[i]);
  define_front_kind(engine, O_ADORNO_ICONO, "O_ADORNO_ICONO", "S_ADORNO_ICONO", kDepthDecoration);
}

}  // namespace ritmo
