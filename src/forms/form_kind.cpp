#include "forms/form_kind.h"

#include "platform/engine.h"

namespace ritmo {

Kind& define_form_kind(Engine& engine, int number, const char* name, const char* default_sprite) {
  Kind& kind = engine.define_kind(number, name);
  kind.sprite = engine.sprite_id(default_sprite);
  kind.solid = false;
  kind.depth = kFormDepth;
  return kind;
}

void install_reactions(Engine& engine, const FormProfile& profile) {
  engine.kind(profile.form).collision = compile_reactions(profile);
}

}  // namespace ritmo
