#pragma once
// Form portals: each scrolls with the world, leaves a portal effect wherever it is destroyed, and
// shows the form waiting behind it. The forms say which portal creates them and how it shows them.
#include "assets/sprites_forms.h"

namespace ritmo {

class Engine;

enum class PortalShows {
  Nothing,             // no behaviour of its own: it scrolls like any element and leaves no effect
  OwnPicture,          // keeps its own sprite
  LookAtCreation,      // the form's chosen look, once, when created
  LookAtAnimationEnd,  // the form's chosen look, at the end of each of its animations
};

// The portal shows look n of `looks`, n being `player` slot `slot`, under every gravity sense.
void register_form_portal(Engine& engine, int portal, PortalShows shows, const SkinFamily& looks,
                          int slot);

}  // namespace ritmo
