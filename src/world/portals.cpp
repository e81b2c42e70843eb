// Form portals: they show the look of the form waiting behind them, scroll with the world, and
// leave a portal effect wherever they are destroyed. The change of form itself is the forms'.
#include <array>
#include <string>

#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"
#include "world/shared_behaviours.h"
#include "world/world_kinds.h"

namespace ritmo {

namespace {

enum class LookChosen { Never, AtCreation, AtAnimationEnd };

struct PortalRow {
  int object;
  int player_slot;     // the `player` slot of the target form (its number + 1)
  const char* family;  // variant v is family + v
  const char* first;   // variant 1 when it has no number; else nullptr
  LookChosen chosen;
};

// O_PLAYER_C_08 (29), the portal to the tap form, has no behaviour of its own.
constexpr PortalRow kPortals[] = {
    {22, 2, "S_PLAYER_01_", nullptr, LookChosen::AtCreation},     // O_BALL_DOBLE
    {23, 3, "S_PLAYER_02_", nullptr, LookChosen::AtCreation},     // O_ANTI_JUMP
    {24, 4, "S_PLAYER_03_", nullptr, LookChosen::AtCreation},     // O_JECTPACK
    {25, 14, nullptr, nullptr, LookChosen::Never},                // O_OJO_DEL_MILENIO
    {26, 8, "S_PLAYER_05_", nullptr, LookChosen::AtCreation},     // O__BACKING_BALL
    {27, 11, "S_PLAYER_06_", nullptr, LookChosen::AtCreation},    // O_ESTRELLA
    {28, 13, "S_PLAYER_07_", nullptr, LookChosen::AtCreation},    // O_PLAYER_07
    {30, 1, "S_BALL_", nullptr, LookChosen::AtCreation},          // O_BALL
    {31, 5, "S_ROBOT_", nullptr, LookChosen::AtCreation},         // O_ROBOT
    {32, 7, "S_UFO_", nullptr, LookChosen::AtCreation},           // O_UFO
    {33, 6, "S_BALL_GRAVITY_", nullptr, LookChosen::AtCreation},  // O_BALL_GRAVITY
    {34, 9, "S_WAVE_", "S_WAVE", LookChosen::AtAnimationEnd},     // O_WAVE
    {35, 10, "S_NAVE_", nullptr, LookChosen::AtCreation},         // O_NAVE
    {36, 12, "S_SPIDER_", nullptr, LookChosen::AtCreation},       // O_SPIDER
};

using Looks = std::array<SpriteId, 6>;  // by slot value 1..5; [0] unused

Looks family_sprites(Engine& engine, const PortalRow& row) {
  Looks looks;
  looks.fill(kNoSprite);
  for (int v = 1; v <= 5; ++v) {
    const std::string name = (v == 1 && row.first) ? row.first : row.family + std::to_string(v);
    looks[static_cast<std::size_t>(v)] = engine.sprite_id(name);
  }
  return looks;
}

// The look the target form takes under normal gravity, whatever `grav` holds now; a slot value
// outside 1..5 keeps the portal's picture.
Handler choose_look(Looks looks, int slot) {
  return [looks, slot](Engine& e, Instance& self) {
    const int v = game_state(e).player[slot];
    if (v >= 1 && v <= 5) show_sprite(self, looks[static_cast<std::size_t>(v)]);
  };
}

void leave_effect(Engine& engine, Instance& self) {
  engine.create(O_EFECTO_PORTAL, self.x, self.y, 0, 0);
}

}  // namespace

void register_portals(Engine& engine) {
  for (const PortalRow& row : kPortals) {
    Kind& k = engine.kind(row.object);
    if (row.chosen == LookChosen::AtCreation) k.create = choose_look(family_sprites(engine, row), row.player_slot);
    if (row.chosen == LookChosen::AtAnimationEnd)
      k.animation_end = choose_look(family_sprites(engine, row), row.player_slot);
    k.step = MoveWithWorld;
    k.outside_room = RemoveOutsideRoom;
    k.destroy = leave_effect;
  }

  // The effect scrolls with the level where the portal was, and fades after one animation.
  Kind& effect = engine.kind(O_EFECTO_PORTAL);
  effect.step = MoveWithWorld;
  effect.animation_end = [](Engine& e, Instance& self) { e.destroy(self); };
}

}  // namespace ritmo
