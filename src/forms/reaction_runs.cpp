/*
 * Ties each object number a form can react to with its run and the function that carries out the
 * reaction. A lookup walks the span table and returns the matching row, whose function takes the
 * form and the overlapped element. The bodies for form portals and hazards stand here, and both
 * end with the form destroyed.
 */
#include "forms/reaction_runs.h"

#include "forms/form_table.h"
#include "forms/shared_behaviours.h"
#include "platform/engine.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

// One row per stretch of numbers; R16 has two stretches around the gravity pad.
constexpr RunSpan kRuns[] = {
    {Run::R1, O_PLAYER_C_FIRST, O_PLAYER_C_LAST, react_form_portal},
    {Run::R2, O_ENEMIGO_FIRST, O_ENEMIGO_LAST, react_hazard},
    {Run::R3, O_PISO_FIRST, O_PISO_LAST, nullptr},
    {Run::R4, O_TEMA_BLANCO, O_TEMA_LAST, react_theme_trigger},
    {Run::R5, O_FONDO_00, O_FONDO_15, react_background_low},
    {Run::R6, O_FONDO_SOLIDO_00, O_FONDO_SOLIDO_15, react_solid_background},
    {Run::R7, O_FONDO_16, O_FONDO_30, react_background_high},
    {Run::R8, O_TEMBLOR, O_TEMBLOR, react_shake_flash},
    {Run::R9, O_ANGULO_045, O_ANGULO_360, react_view_angle},
    {Run::R10, O_ROTA_CONTINUA, O_ROTA_ANTICONTINUA, react_rotation},
    {Run::R11, O_VELOCIDAD_0, O_VELOCIDAD_6, react_speed_trigger},
    {Run::R12, ORBE_SALTO_30, ORBE_BAJADA_40, react_orb},
    {Run::R13, ORBE_PAUSA, ORBE_PAUSA, react_pause_orb},
    {Run::R14, O_SCALA_PEQUE, O_SCALA_GRANDE, react_size_portal},
    {Run::R15, O_GRAV_ANTI, O_GRAV_NORMAL, react_gravity_portal},
    {Run::R16, O_PAD_30, O_PAD_30, react_jump_pad},
    {Run::R17, O_PAD_GRAV, O_PAD_GRAV, react_gravity_pad},
    {Run::R16, O_PAD_50, O_PAD_40, react_jump_pad},
    {Run::R18, O_PAD_AIRE_SUBE, O_PAD_AIRE_BAJA, react_air_pad},
    {Run::R19, O_ZONA_SCALA, O_ZONA_SCALA, react_size_applier},
};

// The tap form always starts at this room point, wherever the player was.
constexpr int kTapPortal = O_PLAYER_C_08;
constexpr double kTapStartX = 250, kTapStartY = 250;

// Indexed by the Run value itself. R1 is 1, so entry 0 is a filler and entry 16 is "R16"; the
// order must follow the enum.
constexpr const char* kRunNames[] = {"", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9",
                                     "R10", "R11", "R12", "R13", "R14", "R15", "R16", "R17",
                                     "R18", "R19"};

}  // namespace

std::span<const RunSpan> reaction_runs() { return kRuns; }

// Both ends of a span belong to it, and the first match wins, so spans must not overlap. A number
// outside them gives null. The row stands for one stretch, not the whole run: O_PAD_30 and
// O_PAD_40 give different rows, both marked R16.
const RunSpan* run_span_of(int number) {
  for (const RunSpan& span : kRuns)
    if (number >= span.first && number <= span.last) return &span;
  return nullptr;
}

// The index is not checked, so the value must be one of the enumerators.
const char* run_name(Run run) { return kRunNames[static_cast<int>(run)]; }

void react_form_portal(Engine& engine, Instance& form, Instance& portal) {
  // The target goes on unchecked, and portal_target gives -1 for a number that is no form portal,
  // so only R1 elements may come here.
  const bool tap = portal.kind == kTapPortal;
  ChangeForm(engine, form, portal, portal_target(portal.kind), tap ? kTapStartX : form.x,
             tap ? kTapStartY : form.y);
}

void react_hazard(Engine& engine, Instance& form, Instance&) { KillPlayer(engine, form); }

}  // namespace ritmo
