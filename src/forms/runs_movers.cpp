// R12..R19: the orbs, the size and gravity portals, the pads and the size applier.
#include <optional>

#include "forms/footing.h"
#include "forms/form_vars.h"
#include "forms/reaction_runs.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

// What an orb does when it fires: a vertical speed set, then a gravity sense set.
struct OrbAction {
  std::optional<double> vspeed;
  std::optional<int> grav;
};

struct OrbRow {
  int number;
  OrbAction under_normal, under_inverted;
};

constexpr OrbRow kOrbs[] = {
    {ORBE_SALTO_30, {-30, {}}, {30, {}}},
    {ORBE_SALTO_25, {-25, {}}, {25, {}}},
    {ORBE_GRAVEDAD, {{}, kGravInverted}, {{}, kGravNormal}},
    {ORBE_GRAVEDAD_EMPUJE, {30, kGravInverted}, {-30, kGravNormal}},
    {ORBE_BAJADA_40, {40, {}}, {-40, {}}},
    {ORBE_PAUSA, {{}, kGravHeld}, {{}, kGravHeld}},
};

const OrbRow* orb_row(int number) {
  for (const OrbRow& row : kOrbs)
    if (row.number == number) return &row;
  return nullptr;
}

// The shape every orb shares. `grav` is read once, so an orb that flips the sense fires one
// branch only and cannot undo itself in the same reaction.
void fire_orb(Engine& engine, Instance& form, Instance& orb) {
  const OrbRow* row = orb_row(orb.kind);
  if (!row) return;
  GameState& gs = game_state(engine);
  const int grav = gs.grav[0];
  if (grav != kGravNormal && grav != kGravInverted) return;
  const bool held = engine.pointer_held();
  form.var[kVarKey] = held ? 1 : 0;
  if (!held) return;
  const OrbAction& action = grav == kGravNormal ? row->under_normal : row->under_inverted;
  if (action.vspeed) form.set_vspeed(*action.vspeed);
  if (action.grav) gs.grav[0] = *action.grav;
  engine.change_kind(orb, ORBE_NEGRO);
}

struct ValueRow {
  int number;
  double value;
};

constexpr ValueRow kSizePortals[] = {{O_SCALA_PEQUE, 1}, {O_SCALA_NORMAL, 0}, {O_SCALA_GRANDE, 2}};
constexpr ValueRow kGravityPortals[] = {{O_GRAV_ANTI, kGravInverted}, {O_GRAV_NORMAL, kGravNormal}};
constexpr ValueRow kJumpPads[] = {{O_PAD_30, 30}, {O_PAD_50, 50}, {O_PAD_40, 40}};
// The air pads' vertical speed under grav 0; under grav 1 it is turned around.
constexpr ValueRow kAirPads[] = {{O_PAD_AIRE_SUBE, -40}, {O_PAD_AIRE_BAJA, 40}};
// Image scale by `scala` 0, 1, 2.
constexpr double kSizeScales[] = {1, 0.5, 1.5};

template <std::size_t N>
std::optional<double> value_of(const ValueRow (&rows)[N], int number) {
  for (const ValueRow& row : rows)
    if (row.number == number) return row.value;
  return std::nullopt;
}

constexpr double kGravityPadHop = 25;
constexpr double kGravityPadSpeed = 25;

}  // namespace

void react_orb(Engine& engine, Instance& form, Instance& orb) { fire_orb(engine, form, orb); }

void react_pause_orb(Engine& engine, Instance& form, Instance& orb) { fire_orb(engine, form, orb); }

void react_size_portal(Engine& engine, Instance&, Instance& portal) {
  const auto scala = value_of(kSizePortals, portal.kind);
  if (!scala) return;
  game_state(engine).scala[0] = static_cast<int>(*scala);
  engine.change_kind(portal, O_PORTAL_USADO);
}

void react_gravity_portal(Engine& engine, Instance&, Instance& portal) {
  const auto grav = value_of(kGravityPortals, portal.kind);
  if (!grav) return;
  game_state(engine).grav[0] = static_cast<int>(*grav);
  engine.change_kind(portal, O_PORTAL_USADO);
}

void react_jump_pad(Engine& engine, Instance& form, Instance& pad) {
  const auto kick = value_of(kJumpPads, pad.kind);
  const int grav = current_grav(engine);
  if (!kick || !is_standing(engine, form, grav)) return;
  form.set_vspeed(grav == kGravNormal ? -*kick : *kick);
}

// Under grav 0 a hop up into grav 1; otherwise (grav 1 or 2) down into grav 0, with the hop down
// only from grav 1.
void react_gravity_pad(Engine& engine, Instance& form, Instance&) {
  GameState& gs = game_state(engine);
  if (gs.grav[0] == kGravNormal) {
    form.y -= kGravityPadHop;
    form.set_vspeed(-kGravityPadSpeed);
    gs.grav[0] = kGravInverted;
    return;
  }
  if (gs.grav[0] == kGravInverted) form.y += kGravityPadHop;
  form.set_vspeed(kGravityPadSpeed);
  gs.grav[0] = kGravNormal;
}

void react_air_pad(Engine& engine, Instance& form, Instance& pad) {
  const auto speed = value_of(kAirPads, pad.kind);
  const int grav = current_grav(engine);
  if (!speed || grav == kGravHeld) return;
  form.set_vspeed(grav == kGravNormal ? *speed : -*speed);
}

void react_size_applier(Engine& engine, Instance& form, Instance&) { apply_size(engine, form); }

void apply_size(Engine& engine, Instance& form) {
  const int scala = game_state(engine).scala[0];
  if (scala < 0 || scala > 2) return;
  form.image_xscale = form.image_yscale = kSizeScales[scala];
  form.image_angle = 0;
}

}  // namespace ritmo
