#pragma once
// Setting up a form kind: its look, its place in the drawing order and its compiled reactions.
#include "forms/form_profile.h"

namespace ritmo {

class Engine;
struct Kind;

// Forms draw in front of the level elements and of their own trail.
inline constexpr int kFormDepth = -10;

// The kind's default sprite, not solid, the form depth.
Kind& define_form_kind(Engine& engine, int number, const char* name, const char* default_sprite);

// Every collision handler of the kind replaced by the profile's reactions.
void install_reactions(Engine& engine, const FormProfile& profile);

}  // namespace ritmo
