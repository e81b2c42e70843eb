#pragma once
// Setting up a form kind: its look, its place in the drawing order and its compiled reactions.
#include "forms/form_profile.h"

namespace ritmo {

class Engine;
struct FormRow;
struct Kind;

// The kind of the row's form: its default picture, not solid, in front of the level elements and
// of its own trail.
Kind& define_form_kind(Engine& engine, const FormRow& row);

// Every collision handler of the kind replaced by the profile's reactions.
void install_reactions(Engine& engine, const FormProfile& profile);

}  // namespace ritmo
