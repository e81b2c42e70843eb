// The level end: the marker that a winning form touches, the finishing player it turns into, and
// the goal point the finishing player heads for.
#include <array>
#include <string>

#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"
#include "world/level_songs.h"
#include "world/shared_behaviours.h"
#include "world/world_kinds.h"

namespace ritmo {

namespace {

constexpr const char* kRatingQuestion = "¿LIKE? XD";
constexpr const char* kRatingSetting = "rating_url";
constexpr double kGoalX = 900, kGoalY = 250;
constexpr double kFinishStep = 5;

// The forms that win at the marker; the others pass it.
constexpr int kWinningForms[] = {O_BALL, O_ANTI_JUMP, O_JECTPACK, O_UFO, O_WAVE, O_NAVE, O_PLAYER_07};

void ask_for_rating(Engine& engine) {
  if (engine.question(kRatingQuestion)) engine.open_link(engine.setting(kRatingSetting));
}

void reach_marker(Engine& engine, Instance&, Instance& form) {
  ask_for_rating(engine);
  engine.ad_show();
  engine.sound_play("WINNER", false);
  engine.change_kind(form, O_PLAYER_FINAL);  // keeps the form's motion and pull
}

void finish_step(Engine& engine, Instance& self) {
  engine.step_toward(self, kGoalX, kGoalY, kFinishStep);
  if (!engine.sound_playing(1)) engine.goto_room(kMainMenuRoom);  // WINNER has ended
}

}  // namespace

void register_level_end(Engine& engine) {
  Kind& marker = engine.kind(O_FINAL_LEVEL);
  marker.step = MoveWithWorld;
  for (int form : kWinningForms) marker.collision[form] = reach_marker;
  marker.key_released[8] = [](Engine& e, Instance&) {
    e.ad_show();
    e.goto_room(kMainMenuRoom);
  };

  // Whatever form finished, the finishing player wears the double-jumper's chosen look.
  std::array<SpriteId, 6> looks{kNoSprite, kNoSprite, kNoSprite, kNoSprite, kNoSprite, kNoSprite};
  for (int v = 1; v <= 5; ++v) looks[v] = engine.sprite_id("S_PLAYER_01_" + std::to_string(v));

  Kind& finisher = engine.kind(O_PLAYER_FINAL);
  finisher.begin_step = [looks](Engine& e, Instance& self) {
    const int v = game_state(e).player[2];
    if (v >= 1 && v <= 5) show_sprite(self, looks[static_cast<std::size_t>(v)]);
  };
  finisher.step = finish_step;
  finisher.collision[O_FINAL_LEVEL] = [](Engine& e, Instance&, Instance&) { ask_for_rating(e); };
  finisher.collision[O_FONDO] = [](Engine& e, Instance&, Instance&) {
    e.ad_show();
    stop_level_songs(e);
  };

  Kind& goal = engine.kind(O_PARTICULA_01);
  goal.create = [](Engine&, Instance& self) {
    self.x = kGoalX;
    self.y = kGoalY;
  };
  goal.collision[O_PLAYER_FINAL] = [](Engine& e, Instance&, Instance&) { e.goto_room(kMainMenuRoom); };
}

}  // namespace ritmo
