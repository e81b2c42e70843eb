#include "world/eraser.h"

#include "platform/engine.h"
#include "state/object_numbers.h"
#include "world/world_kinds.h"

namespace ritmo {

namespace {
constexpr NumberRange kErased[] = {
    {15, 15},    // the trail piece
    {22, 36},    // every form portal
    {37, 46},    // hazards O_ENEMIGO_01..10
    {50, 50},    // O_ENEMIGO_14
    {53, 53},    // O_ENEMIGO_17
    {56, 67},    // O_ENEMIGO_20..31
    {71, 71},    // O_ENEMIGO_35
    {76, 76},    // O_ENEMIGO_40
    {78, 86},    // blocks O_PISO_02..10
    {90, 92},    // blocks O_PISO_14..16
    {188, 196},  // decorations
    {199, 219},  // O_ADORNO_ENEMIGO .. O_ADORNO_MINIS
    {231, 233},
    {235, 249},
    {251, 269},  // O_ADORNO_NOTA .. O_ADORNO_269, O_ADORNO_ORBE among them
};
}  // namespace

std::span<const NumberRange> erased_kinds() { return kErased; }

void register_eraser(Engine& engine) {
  // The destroyed instance's own destruction handler runs (a portal leaves its effect).
  for (const NumberRange& r : kErased)
    engine.kind(O_DESTRUCTOR_).on_collision(r.first, r.last,
                                            [](Engine& e, Instance&, Instance& other) { e.destroy(other); });
}

}  // namespace ritmo
