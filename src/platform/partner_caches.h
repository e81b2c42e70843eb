#pragma once
// Where the collision phase finds an actor's partners of one kind. A kind of many instances is
// scanned through a bounds cache, a compact array of its members' bounds, instead of member by
// member; a small kind is scanned as it stands. Either way the scan meets the partners in creation
// order and sees every change that the handlers make: see scan_partners.
#include <cstdint>
#include <vector>

#include "platform/instance.h"

namespace ritmo {

// Axis-aligned bounds of a shape.
struct Bounds {
  double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
};

// Strict: bounds that only touch do not meet.
inline bool bounds_meet(const Bounds& a, const Bounds& b) {
  return !(a.max_x <= b.min_x || b.max_x <= a.min_x || a.max_y <= b.min_y || b.max_y <= a.min_y);
}

// The bounds of a kind's instances at one moment of the collision phase.
struct BoundsCache {
  std::uint64_t epoch = 0;     // valid while equal to the engine's cache epoch
  std::vector<Instance*> who;  // ascending id
  std::vector<Bounds> bounds;

  void start(std::uint64_t at_epoch) {
    epoch = at_epoch;
    who.clear();
    bounds.clear();
  }
  void add(Instance* inst, const Bounds& b) {
    who.push_back(inst);
    bounds.push_back(b);
  }
  void set(std::size_t j, const Bounds& b) { bounds[j] = b; }
};

// Partner kinds this large are scanned through their cache.
inline constexpr std::size_t kCachedKindSize = 64;

// What became of a pair that overlapped when its turn came.
enum class PairOutcome {
  Passed,  // not one for this pass: nothing ran
  GoOn,    // met; the actor goes on to its next pair
  Done,    // met; the actor is done for the phase
};

}  // namespace ritmo
