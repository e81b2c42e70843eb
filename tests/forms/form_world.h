#pragma once
// A small level built in code with every kind of the game registered: create instances, drive the
// button, run frames, and place things relative to each other by their collision boxes.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "../support/game_fixture.h"
#include "game.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo::test {

class FormWorld : public ::testing::Test {
 protected:
  FormWorld() {
    register_game(engine);
    RoomDef level;
    level.name = "R_FORMS_TEST";
    level.width = 4000;
    level.height = 2000;
    engine.add_room(level);
    RoomDef menu;
    menu.name = "R_MENU_PRINCIPAL";
    engine.add_room(menu);
    engine.start(0);
    gs().apply_startup_defaults();
    gs().reset_level_values();
  }

  GameState& gs() { return game_state(engine); }

  Instance& make(int kind, double x = 500, double y = 500) { return engine.create(kind, x, y); }

  // A floor that stays put (the one block that does not scroll), its top at y.
  Instance& floor_at(double x, double top) {
    Instance& b = make(O_PISO_30, x, top);
    b.y += top - box(b).min_y;
    return b;
  }

  // A ceiling that stays put, its underside at y.
  Instance& ceiling_at(double x, double bottom) {
    Instance& b = make(O_PISO_30, x, bottom);
    b.y += bottom - box(b).max_y;
    return b;
  }

  // A form of `kind` standing on a floor that stays put, its top at y = top, or lifted `gap`
  // above it.
  Instance& on_floor(int kind, double top, double gap = 0) {
    const Instance& floor = floor_at(500, top);
    Instance& form = make(kind, 500, 0);
    rest_on(form, floor);
    form.y -= gap;
    return form;
  }

  // A form of `kind` against a ceiling that stays put, its underside at y = bottom, or `gap`
  // below it.
  Instance& under_ceiling(int kind, double bottom, double gap = 0) {
    const Instance& ceiling = ceiling_at(500, bottom);
    Instance& form = make(kind, 500, 0);
    rest_under(form, ceiling);
    form.y += gap;
    return form;
  }

  // A form that fell its last 3 pixels onto a floor at y = top and rests there with the pull
  // it fell with.
  Instance& landed_on_floor(int kind, double top = 1200) {
    Instance& form = on_floor(kind, top, 3);
    frames(2);
    EXPECT_NEAR(bottom(form), top, 1);
    return form;
  }

  OrientedBox box(const Instance& i) const { return engine.box(i); }

  // Places `form` resting on top of `block` (touching, not overlapping).
  void rest_on(Instance& form, const Instance& block) {
    form.y += box(block).min_y - box(form).max_y;
  }
  void rest_under(Instance& form, const Instance& block) {
    form.y += box(block).max_y - box(form).min_y;
  }
  // Moves `element` so that its centre lies on the form's centre, shifted by (dx, dy).
  void centre_on(Instance& element, const Instance& form, double dx = 0, double dy = 0) {
    const OrientedBox e = box(element), f = box(form);
    element.x += (f.min_x + f.max_x) / 2 - (e.min_x + e.max_x) / 2 + dx;
    element.y += (f.min_y + f.max_y) / 2 - (e.min_y + e.max_y) / 2 + dy;
  }

  // An element of `kind` placed so that, after this frame's scroll of 15 at world speed 1, it is
  // centred on the form.
  Instance& meet(int kind, const Instance& form) {
    Instance& e = make(kind, form.x, form.y);
    centre_on(e, form, kScroll);
    return e;
  }
  static constexpr double kScroll = 15;

  // A block beside the form, 10 pixels to its right, that this frame's scroll carries into the
  // form's side.
  Instance& wall_into(const Instance& form) {
    Instance& wall = make(O_PISO_01, form.x, form.y);
    centre_on(wall, form, 70);
    return wall;
  }

  double bottom(const Instance& i) const { return box(i).max_y; }
  double top(const Instance& i) const { return box(i).min_y; }

  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.step_frame();
  }
  void press() { engine.input_down(); }
  void release() { engine.input_up(); }
  // A press and its release, one frame each.
  void tap() {
    press();
    frames();
    release();
    frames();
  }

  // One frame per character of `script`: 'v' the button goes down, '^' it comes up, '!' it goes
  // down and up within the frame, '.' nothing new. Gives the form's vertical speed after each.
  std::vector<double> vspeeds_over(const Instance& form, std::string_view script) {
    std::vector<double> speeds;
    for (char c : script) {
      if (c == 'v' || c == '!') press();
      if (c == '^' || c == '!') release();
      frames();
      speeds.push_back(form.vspeed);
    }
    return speeds;
  }

  // The one live instance of a kind, or null.
  Instance* only(int kind) {
    auto all = engine.instances(kind);
    return all.size() == 1 ? all.front() : nullptr;
  }
  bool alive(InstanceId id) { return engine.find(id) != nullptr; }
  const char* sprite_name(const Instance& i) {
    return i.sprite < 0 ? "" : engine.sprite(i.sprite).name.c_str();
  }

  Engine engine;
};

}  // namespace ritmo::test
