#pragma once
// What the shop, the hearts and the final-challenge button share: a progress value that reaches
// a threshold, and the look that an element takes at every step once it has.
#include "platform/kind.h"

namespace ritmo {

struct GameState;

// `amor` or `logro` slot `slot` at `at_least` or more. Progress only grows, so once it holds it
// holds for good.
struct Unlock {
  enum Value { Amor, Logro } value;
  int slot;
  int at_least = 1;
};

bool unlocked(const GameState& state, const Unlock& unlock);

// A blend colour (fully opaque) or a sprite shown from its first frame at animation speed 1.
struct UnlockLook {
  int colour = -1;               // -1: the colour stays
  const char* sprite = nullptr;  // nullptr: the sprite stays
};

// At every step, while the unlock holds, the element takes the look; before, it keeps its own.
void show_look_when_unlocked(Engine& engine, Kind& kind, const Unlock& unlock, const UnlockLook& look);

}  // namespace ritmo
