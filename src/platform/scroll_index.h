#pragma once
// Where the collision phase and the solid queries find the instances of a kind near a box. A kind
// of many instances keeps an index of its members' bounds sorted by their left edge, in scroll
// coordinates: the bounds less the shift that the world's shared motion has made since. A level's
// elements all move with the world, so the index stays valid from frame to frame; an instance that
// moves on its own, changes shape or kind, or is made after the index, is kept loose beside it and
// tested as it stands. A small kind is scanned as it stands.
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

// Where an instance stands in its kind's index (Instance::indexed).
enum IndexPlace : std::uint8_t {
  kNotIndexed = 0,
  kSorted = 1,  // its entry among the sorted ones is exact, up to the world's shift
  kLoose = 2,   // on the kind's loose list: tested where it is
  // With kSorted: a turned instance's entry covers it at every angle about its origin, so that
  // one that spins keeps its entry.
  kAnyAngle = 4,
};

struct IndexEntry {
  Bounds bounds;  // in scroll coordinates
  Instance* inst = nullptr;
};

struct KindIndex {
  bool built = false;
  std::int64_t built_frame = 0;
  std::vector<IndexEntry> sorted;  // ascending left edge
  double widest = 0;               // the widest entry: how far left of a box an entry may start
  std::vector<Instance*> loose;    // may hold stale or repeated entries, sorted out when asked

  void drop() {
    built = false;
    sorted.clear();
    loose.clear();
  }
};

// Kinds this large are indexed.
inline constexpr std::size_t kIndexedKindSize = 64;

// What became of a pair that overlapped when its turn came.
enum class PairOutcome {
  Passed,  // not one for this pass: nothing ran
  GoOn,    // met; the actor goes on to its next pair
  Done,    // met; the actor is done for the phase
};

}  // namespace ritmo
