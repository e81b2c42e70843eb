#include "state/startup.h"

#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

// After every creation of the first room: the advertisement service, its values, then the
// progress of an earlier run, which (when there is one) takes the game back to the title's room.
void start_game(Engine& engine, Instance&) {
  GameState& gs = game_state(engine);
  const std::string unit = engine.setting(kAdUnitSetting);
  engine.ad_init(unit);
  gs.bannerId = unit;
  gs.useTestAds = 0;
  gs.bottomRight = 0;
  gs.interLoading = 0;
  engine.load_slot(kProgressSlot);
}

}  // namespace

void register_startup_kinds(Engine& engine) {
  Kind& controller = engine.kind(O_CONTROL_DE_VARIABLES);
  controller.create = [](Engine& e, Instance&) { game_state(e).apply_startup_defaults(); };
  controller.game_start = start_game;
  // The splash's trigger lands on the controller when the splash has ended.
  controller.collision[O_TEMBLOR] = [](Engine& e, Instance&, Instance&) { e.room_next(); };

  // O_CONTROL_DE_ROTACIONES: a room may hold it; it does nothing.
}

}  // namespace ritmo
