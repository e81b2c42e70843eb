/*
 * Shakes and turns the view and flashes an overlay. The request functions set state that the
 * registered handlers then play out frame by frame: the shake runs on its controller's variables
 * and alarm, the flash on its sprite's animation, and the rotation on rotator instances that share
 * the angle in the game state.
 */
#include "world/view_effects.h"

#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"
#include "world/shared_behaviours.h"
#include "world/world_kinds.h"

namespace ritmo {

namespace {

constexpr double kShakeReach = 20;  // each axis, either way

void shake_start(Engine&, Instance& self) {
  self.var[kVarTemblor] = 0;
  self.var[kVarPosicionX] = 0;
  self.var[kVarPosicionY] = 0;
}

// Clearing the flag makes shake_step return at once, so the view is left at rest until scr_Temblor
// sets it again.
void shake_end(Engine& engine, Instance& self) {
  engine.view().x = self.var[kVarPosicionX];
  engine.view().y = self.var[kVarPosicionY];
  self.var[kVarTemblor] = 0;
}

// The position is set, not moved: each frame's offset replaces the last.
void shake_step(Engine& engine, Instance& self) {
  if (self.var[kVarTemblor] != 1) return;
  const double dx = engine.random_real(-kShakeReach, kShakeReach);
  const double dy = engine.random_real(-kShakeReach, kShakeReach);
  engine.view().x = self.var[kVarPosicionX] + dx;
  engine.view().y = self.var[kVarPosicionY] + dy;
}

// One degree per frame, never wrapped; the view follows at once.
Handler turn_view(int delta) {
  // The angle lives in the game state, not in the rotator, so a new rotator goes on from the
  // current angle: 90 becomes 91 or 89, and 0 becomes 1 or -1.
  return [delta](Engine& e, Instance&) {
    GameState& gs = game_state(e);
    gs.angle = add_without_wrap(gs.angle, delta);
    e.view().angle = gs.angle;
  };
}

Handler spin(double degrees) {
  return [degrees](Engine&, Instance& self) { self.image_angle += degrees; };
}

}  // namespace

void scr_Temblor(Engine& engine, int frames) {
  for (Instance* c : engine.instances(O_CONTROL_TEMBLOR)) {
    c->var[kVarTemblor] = 1;
    c->alarm[kShakeAlarm] = frames;  // a new request replaces the count left
  }
}

void start_flash(Engine& engine) {
  const SpriteId flash = engine.sprite_id("S_RESPLANDOR");
  for (Instance* b : engine.instances(O_BRILLO)) show_sprite(*b, flash);
}

void destroy_view_rotators(Engine& engine) {
  for (int kind : {O_CONTROL_01, O_CONTROL_02})
    for (Instance* r : engine.instances(kind)) engine.destroy(*r);
}

void start_rotation(Engine& engine, Instance& trigger) {
  // The old rotators must go first: the trigger becomes one of the kinds destroyed here and would
  // otherwise be destroyed too.
  destroy_view_rotators(engine);
  engine.change_kind(trigger, trigger.kind == O_ROTA_ANTICONTINUA ? O_CONTROL_02 : O_CONTROL_01);
}

void set_view_angle(Engine& engine, int degrees) {
  destroy_view_rotators(engine);
  // Both are written because turn_view copies the angle to the view only while a rotator exists,
  // and a later rotator counts from this value.
  game_state(engine).angle = degrees;
  engine.view().angle = degrees;
}

void register_view_effects(Engine& engine) {
  Kind& shake = engine.kind(O_CONTROL_TEMBLOR);
  shake.create = shake_start;
  shake.alarm[kShakeAlarm] = shake_end;
  shake.step = shake_step;

  Kind& flash = engine.kind(O_BRILLO);
  flash.create = [](Engine&, Instance& self) {
    self.x = 0;
    self.y = 0;
  };
  flash.begin_step = ApplyThemeTint;
  const SpriteId blank = engine.sprite_id("NOT_SPRITE");
  // The overlay turns blank instead of being destroyed, so start_flash can find it again.
  flash.animation_end = [blank](Engine&, Instance& self) { show_sprite(self, blank); };

  engine.kind(O_CONTROL_01).step = turn_view(+1);
  engine.kind(O_CONTROL_02).step = turn_view(-1);

  Kind& continua = engine.kind(O_ROTA_CONTINUA);
  continua.begin_step = spin(+10);
  MoveWithWorld(continua);
  Kind& anticontinua = engine.kind(O_ROTA_ANTICONTINUA);
  anticontinua.begin_step = spin(-10);
  MoveWithWorld(anticontinua);
}

}  // namespace ritmo
