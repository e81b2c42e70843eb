#pragma once
// The eraser O_DESTRUCTOR_ destroys every instance of these kinds that touches it.
#include <span>

namespace ritmo {

struct NumberRange {
  int first, last;
};

// The kinds the eraser destroys, as runs of object numbers (121 kinds).
std::span<const NumberRange> erased_kinds();

}  // namespace ritmo
