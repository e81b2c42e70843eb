#pragma once
// The form table: one row per player form, holding every fact about a form that code outside its
// own behaviour file needs. The kinds' registration, the block classes, the portals, the level-end
// marker and the skins all read it; adding a form is its row plus the file of its own behaviour.
#include <span>

#include "forms/block_classes.h"
#include "forms/form_profile.h"
#include "forms/skins.h"
#include "world/portals.h"

namespace ritmo {

class Engine;
struct Kind;

// When a form drops its trail piece, each frame.
enum class TrailPhase { None, BeginStep, Step, EndStep, StepAndEndStep };

struct FormRow {
  int number;                // its object number; its name is the kind's
  int portal;                // the form portal that creates it; -1: none
  PortalShows portal_shows;  // what that portal shows of it
  int look_slot;             // its `player` slot
  SkinsBySense looks;        // its families by gravity sense; look 1 of the normal one is its default
  BlockClass block_77;       // its block class toward block 77 ...
  BlockClass blocks_78_106;  // ... and toward the others
  int passes_block;          // a block it has no reaction to at all; -1: none
  FormProfile (*profile)();  // how it departs from the reaction table; null: it reacts to nothing
  void (*behaviour)(Engine& engine, Kind& kind);  // its own handlers; null: it does not play
  bool wins_at_marker;       // the level-end marker takes it
  // Set before its behaviour, which may take that phase over and then drops the trail itself.
  TrailPhase trail;
};

// Every form, ascending by object number.
std::span<const FormRow> form_table();

// The row of the form with that object number, or null for any other number.
const FormRow* find_form(int number);
bool is_form(int number);
// The row of a number known to be a form.
const FormRow& form_row(int number);

// The form that portal n creates; -1 for a number that is no form portal.
int portal_target(int portal);

// Defines every form kind from its row: picture, depth, trail, behaviour, reactions, its portal
// and whether the level-end marker takes it.
void register_form_table(Engine& engine);

}  // namespace ritmo
