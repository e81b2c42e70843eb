#pragma once
// The canonical reaction table that every form carries: the runs R1..R19, each a stretch of object
// numbers whose reactions follow one rule, with one function per run. A form's profile
// (form_profile.h) picks from this table.
#include <span>

namespace ritmo {

class Engine;
struct Instance;

enum class Run { R1 = 1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, R12, R13, R14, R15, R16, R17,
                 R18, R19 };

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
