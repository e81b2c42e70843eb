/*
 * Defines a form's kind from its table row and gives it the collision handlers compiled from its
 * profile.
 */
#include "forms/form_kind.h"

#include <string>

#include "forms/form_table.h"
#include "platform/engine.h"
#include "state/kind_table.h"
#include "state/object_numbers.h"

namespace ritmo {

Kind& define_form_kind(Engine& engine, const FormRow& row) {
  Kind& kind = engine.define_kind(row.number, std::string(named_kind(row.number)));
  // The first picture of the normal look, which every row must therefore have.
  kind.sprite = engine.sprite_id((*row.looks.normal)[0]);
  kind.solid = false;
  kind.depth = kDepthPlayer;
  return kind;
}

void install_reactions(Engine& engine, const FormProfile& profile) {
  engine.kind(profile.form).collision = compile_reactions(profile);
}

}  // namespace ritmo
