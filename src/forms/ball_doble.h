#pragma once
// What the block class LJ needs of the double-jumper O_BALL_DOBLE.
#include "forms/form_vars.h"

namespace ritmo {

class Engine;
struct Instance;

inline constexpr int kVarJump = kFormVarFirstFree;  // `jump`: jumps left before the next block

// On every block contact, before the landing: both jumps back and the normal look.
void refill_jumps(Engine& engine, Instance& form, Instance& block);

}  // namespace ritmo
