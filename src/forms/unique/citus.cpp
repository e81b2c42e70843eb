// The tap form O_CITUS stands at (250, 250) with no input of its own: the player taps its notes
// (notes.cpp). It passes every block and all but nine hazards.
#include "forms/form_profile.h"
#include "forms/skins.h"
#include "forms/unique/notes.h"
#include "platform/engine.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

constexpr double kPlaceX = 250, kPlaceY = 250;

void keep_place(Engine&, Instance& self) {
  self.x = kPlaceX;
  self.y = kPlaceY;
}

}  // namespace

// It dies only on O_ENEMIGO_31..38 and 40, never changes size or gravity sense, and is the one
// form that takes its own portal: a fresh tap form replaces it.
FormProfile citus_profile() {
  return {O_CITUS,
          {{O_ENEMIGO_01, O_ENEMIGO_30},
           {O_ENEMIGO_39, O_ENEMIGO_39},
           {ORBE_SALTO_30, ORBE_PAUSA},
           {O_SCALA_PEQUE, O_GRAV_NORMAL},
           {O_PAD_30, O_PAD_AIRE_BAJA},
           {O_ZONA_SCALA, O_ZONA_SCALA}},
          {{{O_PLAYER_C_08, O_PLAYER_C_08}, "a fresh tap form", react_form_portal}}};
}

void add_citus_behaviour(Engine& engine, Kind& kind) {
  kind.create = show_form_look;
  kind.step = keep_place;
  add_note_kinds(engine);
}

}  // namespace ritmo
