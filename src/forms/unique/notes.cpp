#include "forms/unique/notes.h"

#include "platform/engine.h"
#include "state/object_numbers.h"
#include "world/shared_behaviours.h"

namespace ritmo {

namespace {

constexpr int kTapColour = 16744576;  // 128, 128, 255, blue in the top byte

void place_companion(Engine& engine, Instance& self) {
  engine.create(O_ADORNO_NOTA, self.x, self.y, 0, 0);
}

void go_live(Engine& engine, Instance& self, Instance&) { engine.change_kind(self, O_DEATH_P08); }

void tap(Engine& engine, Instance& self) {
  const double x = self.x, y = self.y;
  engine.destroy(self);
  engine.effect({.type = EffectType::Ellipse, .size = EffectSize::Medium, .colour = kTapColour,
                 .x = x, .y = y, .above = false});
}

// The death object stands at each tap form at rest, without the burst of an ordinary death;
// the note itself stays where it is.
void kill_tap_forms(Engine& engine, Instance&) {
  const auto tap_forms = engine.instances(O_CITUS);
  for (Instance* form : tap_forms) engine.create(O_MUERTE, form->x, form->y, 0, 0);
  for (Instance* form : tap_forms) engine.destroy(*form);
}

}  // namespace

void add_note_kinds(Engine& engine) {
  Kind& note = engine.kind(O_PLAY_P08);
  note.create = place_companion;
  note.begin_step = ApplyThemeTint;
  MoveWithWorld(note);
  note.collision[O_CITUS] = go_live;

  Kind& live = engine.kind(O_DEATH_P08);
  live.begin_step = ApplyThemeTint;
  MoveWithWorld(live);
  live.button_held_over = tap;
  live.outside_room = kill_tap_forms;
}

}  // namespace ritmo
