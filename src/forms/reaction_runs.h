#pragma once
// The canonical reaction table that every form carries: the runs R1..R19, each a stretch of object
// numbers whose reactions follow one rule, with one function per run. A form's profile
// (form_profile.h) picks from this table.
#include <span>

namespace ritmo {

class Engine;
struct Instance;

enum class Run {
  R1 = 1,  // form portals: turn into the portal's form
  R2,      // hazards: die
  R3,      // blocks: as the form's block class says
  R4,      // theme triggers: set the colour theme
  R5,      // background triggers 0..15: set the picture background
  R6,      // solid-background triggers: set the solid background
  R7,      // background triggers 16..30: set the picture background
  R8,      // shake-and-flash trigger: shake the view, flash the screen, used up
  R9,      // view-angle triggers: turn the view to a fixed angle, used up
  R10,     // rotation triggers: start the view turning
  R11,     // speed triggers: set the world speed
  R12,     // orbs: with the button held, jump or turn the gravity sense over, used up
  R13,     // pause orb: with the button held, hold the gravity sense, used up
  R14,     // size portals: set the size, spent
  R15,     // gravity portals: set the gravity sense, spent
  R16,     // jump pads: a jump from the floor
  R17,     // gravity pad: hop to the other floor, the gravity sense turned over
  R18,     // air pads: a push up or down, floor or not
  R19,     // size applier: take the size in force
};

// A reaction runs as the form, with the overlapped element as the partner.
using Reaction = void (*)(Engine& engine, Instance& form, Instance& element);

struct RunSpan {
  Run run;
  int first, last;  // object numbers
  Reaction react;   // null for R3: the form's block class decides
};

// Every span of every run, ascending by object number.
std::span<const RunSpan> reaction_runs();
// The span that lists the object number, or null.
const RunSpan* run_span_of(int number);
const char* run_name(Run run);

// The runs' bodies, for the forms whose variants build on them.
void react_form_portal(Engine& engine, Instance& form, Instance& portal);        // R1
void react_hazard(Engine& engine, Instance& form, Instance& hazard);             // R2
void react_theme_trigger(Engine& engine, Instance& form, Instance& trigger);     // R4
void react_background_low(Engine& engine, Instance& form, Instance& trigger);    // R5
void react_solid_background(Engine& engine, Instance& form, Instance& trigger);  // R6
void react_background_high(Engine& engine, Instance& form, Instance& trigger);   // R7
void react_shake_flash(Engine& engine, Instance& form, Instance& trigger);       // R8
void react_view_angle(Engine& engine, Instance& form, Instance& trigger);        // R9
void react_rotation(Engine& engine, Instance& form, Instance& trigger);          // R10
void react_speed_trigger(Engine& engine, Instance& form, Instance& trigger);     // R11
void react_orb(Engine& engine, Instance& form, Instance& orb);                   // R12
void react_pause_orb(Engine& engine, Instance& form, Instance& orb);             // R13
void react_size_portal(Engine& engine, Instance& form, Instance& portal);        // R14
void react_gravity_portal(Engine& engine, Instance& form, Instance& portal);     // R15
void react_jump_pad(Engine& engine, Instance& form, Instance& pad);              // R16
void react_gravity_pad(Engine& engine, Instance& form, Instance& pad);           // R17
void react_air_pad(Engine& engine, Instance& form, Instance& pad);               // R18
void react_size_applier(Engine& engine, Instance& form, Instance& applier);      // R19

// R8 without its shake request: the trigger destroyed and the flash started.
void flash_without_shake(Engine& engine, Instance& form, Instance& trigger);
// R19's body: the form's image scale from `scala`.
void apply_size(Engine& engine, Instance& form);

}  // namespace ritmo
