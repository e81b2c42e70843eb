#pragma once
// The behaviours every form shares: the trail, the death and the change of form.
namespace ritmo {

class Engine;
struct Instance;

// A trail piece `O_Estela_Wave` at the form's position, moving left at 18.
void DropTrail(Engine& engine, Instance& form);
// The same for a form that drops it at the step: the piece misses that step's walk, so it takes
// the world's motion at once instead of moving its first frame at 18.
void DropTrailAtStep(Engine& engine, Instance& form);

// The death object at the form's position moving left at 3, a small cyan burst below the
// instances, and the form destroyed.
void KillPlayer(Engine& engine, Instance& form);

// The new form created at (x, y) at rest (its creation runs at once), then the old form and the
// portal destroyed; the portal's own destruction leaves whatever it leaves.
void ChangeForm(Engine& engine, Instance& form, Instance& portal, int new_form, double x, double y);

}  // namespace ritmo
