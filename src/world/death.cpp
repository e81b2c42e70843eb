// The death object: counts the death toward the next interstitial, silences the level, drifts
// left and restarts the room when its animation ends.
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"
#include "world/level_songs.h"
#include "world/world_kinds.h"

namespace ritmo {

namespace {

constexpr int kAdsThreshold = 7;  // the seventh counted death shows one, then every second death
constexpr int kAdsAfterShow = 2;  // taken off after each show
constexpr double kDriftSpeed = 3;

void on_death(Engine& engine, Instance&) {
  Slots<1>& ads = game_state(engine).ads;
  ads[0] = add_without_wrap(ads[0], 1);
  stop_level_songs(engine);
  engine.sound_play("DEADTH", false);
}

void drift(Engine& engine, Instance& self) {
  GameState& gs = game_state(engine);
  if (gs.ads[0] >= kAdsThreshold) {
    engine.ad_load();
    gs.interLoading = 1;
    engine.ad_show();
    gs.ads[0] -= kAdsAfterShow;
  }
  self.set_motion(180, kDriftSpeed);  // whatever the world speed
}

}  // namespace

void register_death(Engine& engine) {
  Kind& death = engine.kind(O_MUERTE);
  death.create = on_death;
  death.step = drift;
  death.animation_end = [](Engine& e, Instance&) { e.room_restart(); };
}

}  // namespace ritmo
