/*
 * Builds front-end kinds and fills their handler slots. The button and create helpers assign a
 * slot outright, so a later assignment to the same slot replaces the earlier one.
 */
#include "frontend/front_kinds.h"

#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo {

Kind& define_front_kind(Engine& engine, int number, const std::string& name,
                        const std::string& sprite, int depth) {
  Kind& k = engine.define_kind(number, name);
  if (!sprite.empty()) {
    k.sprite = engine.sprite_id(sprite);
    // The kind is still returned after the report, with kNoSprite as its sprite.
    if (k.sprite == kNoSprite) engine.report_error("kind " + name + ": no sprite " + sprite);
  }
  k.depth = depth;
  return k;
}

void go_to_room_on_release(Kind& kind, const std::string& room) {
  kind.button_released_over = [room](Engine& e, Instance&) { e.goto_room(room); };
}

Kind& define_room_button(Engine& engine, const RoomButton& button) {
  Kind& kind = define_front_kind(engine, button.number, button.name, button.sprite);
  go_to_room_on_release(kind, button.room);
  return kind;
}

void open_link_on_release(Kind& kind, const std::string& key) {
  // The key is captured by copy, but the setting is read at each release, not at registration.
  kind.button_released_over = [key](Engine& e, Instance&) { e.open_link(e.setting(key)); };
}

void place_on_create(Kind& kind, double x, double y) {
  kind.create = [x, y](Engine&, Instance& self) {
    self.x = x;
    self.y = y;
  };
}

void request_and_show_interstitial(Engine& engine, Instance&) {
  engine.ad_load();
  game_state(engine).interLoading = 1;
  engine.ad_show();
}

void on_touch_by_form(Kind& kind, const CollisionHandler& handler) {
  kind.on_collision(O_BALL, O_CITUS, handler);
  kind.collision[O_ROBOT_VUELA] = handler;
}

void play_sound(Engine& engine, int number, bool loop) {
  // A negative number turns into a huge index, so at() throws for it as for one past the table's
  // end.
  engine.sound_play(engine.sounds().at(static_cast<std::size_t>(number)).name, loop);
}

}  // namespace ritmo
