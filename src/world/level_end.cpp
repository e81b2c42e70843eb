// The level end: the marker that a winning form touches, the finishing player it turns into, and
// the goal point the finishing player heads for.
#include "world/level_end.h"

#include "assets/room_names.h"
#include "assets/sounds.h"
#include "platform/engine.h"
#include "platform/key_codes.h"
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

void ask_for_rating(Engine& engine) {
  if (engine.question(kRatingQuestion)) engine.open_link(engine.setting(kRatingSetting));
}

// WINNER starts before the kind changes, because finish_step goes to the menu on the first step
// that finds this sound silent. The form is changed in place, so the finisher sets off from where
// the marker was touched.
void reach_marker(Engine& engine, Instance&, Instance& form) {
  ask_for_rating(engine);
  engine.ad_show();
  engine.sound_play("WINNER", false);
  engine.change_kind(form, O_PLAYER_FINAL);  // keeps the form's motion and pull
}

// Either of two events ends the level: WINNER falling silent, tested here after the move, or the
// finisher touching O_PARTICULA_01 at the goal.
void finish_step(Engine& engine, Instance& self) {
  engine.step_toward(self, kGoalX, kGoalY, kFinishStep);
  if (!engine.sound_playing(SND_WINNER)) engine.goto_room(kMainMenuRoom);
}

}  // namespace

void register_level_end(Engine& engine) {
  Kind& marker = engine.kind(O_FINAL_LEVEL);
  MoveWithWorld(marker);
  marker.key_released[kKeyBackspace] = [](Engine& e, Instance&) {
    e.ad_show();
    e.goto_room(kMainMenuRoom);
  };

  Kind& finisher = engine.kind(O_PLAYER_FINAL);
  finisher.step = finish_step;
  finisher.collision[O_FINAL_LEVEL] = [](Engine& e, Instance&, Instance&) { ask_for_rating(e); };
  // The level song is left playing until this contact. WINNER is not among the songs stopped, so
  // finish_step can still wait for its end.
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

void let_marker_take(Engine& engine, int form) {
  engine.kind(O_FINAL_LEVEL).collision[form] = reach_marker;
}

void dress_finisher(Engine& engine, const SkinFamily& looks, int slot) {
  // The handler keeps only the address of looks, so the family must outlive it. A second call
  // replaces the first, as the kind holds one begin-step handler.
  engine.kind(O_PLAYER_FINAL).begin_step = [family = &looks, slot](Engine& e, Instance& self) {
    ChooseSkin(e, self, *family, slot);
  };
}

}  // namespace ritmo
