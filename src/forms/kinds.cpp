#include "forms/form_kind.h"
#include "forms/ground_forms.h"
#include "forms/skins.h"
#include "game.h"
#include "platform/engine.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

// The air and special forms get their look here so that a room can show them before their own
// behaviour registers; that registration runs later and may refine it.
struct AirFormLook {
  int form;
  const char* name;
  const SkinFamily* family;
};

constexpr AirFormLook kAirFormLooks[] = {
    {O_ANTI_JUMP, "O_ANTI_JUMP", &skins::kAntiJump},
    {O_JECTPACK, "O_JECTPACK", &skins::kJectpack},
    {O_UFO, "O_UFO", &skins::kUfo},
    {O__BACKING_BALL, "O__BACKING_BALL", &skins::kBackingBall},
    {O_WAVE, "O_WAVE", &skins::kWave},
    {O_NAVE, "O_NAVE", &skins::kNave},
    {O_ESTRELLA, "O_ESTRELLA", &skins::kEstrella},
    {O_SPIDER, "O_SPIDER", &skins::kSpider},
    {O_PLAYER_07, "O_PLAYER_07", &skins::kPlayer07},
    {O_OJO_DEL_MILENIO, "O_OJO_DEL_MILENIO", &skins::kOjo},
    {O_CITUS, "O_CITUS", &skins::kCitus},
};

}  // namespace

void register_form_kinds(Engine& engine) {
  register_ball(engine);
  register_ball_doble(engine);
  register_robot(engine);
  register_ball_gravity(engine);
  for (const AirFormLook& look : kAirFormLooks)
    define_form_kind(engine, look.form, look.name, (*look.family)[0]);
}

}  // namespace ritmo
