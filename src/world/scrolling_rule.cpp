// Level elements without behaviour of their own move with the world on every step, and nothing
// else: the forms react to them by number.
#include <algorithm>
#include <iterator>

#include "platform/engine.h"
#include "state/number_range.h"
#include "state/object_numbers.h"
#include "world/shared_behaviours.h"
#include "world/world_kinds.h"

namespace ritmo {

namespace {

constexpr NumberRange kScrollingKinds[] = {
    {O_PLAYER_C_08, O_PLAYER_C_08},  // the portal to the tap form
    {37, 76},                        // hazards
    {77, 105},                       // blocks but O_PISO_30
    {108, 178},                      // themes 1..15, backgrounds, solid backgrounds, shake, angles
    {181, 187},                      // speeds
    {188, 287},                      // decorations and effects
    {288, 293},                      // orbs
    {295, 300},                      // size and gravity portals, the spent portal
    {301, 306},                      // pads
};

// Kinds inside those runs whose own behaviour says how they move.
constexpr int kOwnBehaviour[] = {
    O_ENEMIGO_01, O_ENEMIGO_02, O_ENEMIGO_04, O_ENEMIGO_07, O_ENEMIGO_14, O_ENEMIGO_22, O_ENEMIGO_40,
    O_EFECTO_PORTAL,
};

}  // namespace

void register_scrolling_rule(Engine& engine) {
  for (const NumberRange& r : kScrollingKinds)
    for (int n = r.first; n <= r.last; ++n)
      if (std::find(std::begin(kOwnBehaviour), std::end(kOwnBehaviour), n) == std::end(kOwnBehaviour))
        MoveWithWorld(engine.kind(n));
}

}  // namespace ritmo
