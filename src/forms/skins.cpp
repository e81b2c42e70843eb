/*
 * Turns the gravity sense in force into a sprite family and shows the look of the form's slot from
 * it.
 */
#include "forms/skins.h"

#include "forms/footing.h"
#include "forms/form_table.h"
#include "platform/engine.h"

namespace ritmo {

void ChooseSkinBySense(Engine& engine, Instance& form, const SkinsBySense& families, int slot) {
  const int grav = current_grav(engine);
  const SkinFamily* family = grav == kGravInverted ? families.inverted
                             : grav == kGravHeld   ? families.held
                                                   : families.normal;
  if (family) ChooseSkin(engine, form, *family, slot);
}

// The row follows the kind the instance has now, so after a change of kind this must be called
// second, as the robot does.
void show_form_look(Engine& engine, Instance& form) {
  const FormRow& row = form_row(form.kind);
  ChooseSkinBySense(engine, form, row.looks, row.look_slot);
}

int look_slot_of(int form) { return form_row(form).look_slot; }

}  // namespace ritmo
