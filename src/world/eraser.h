#pragma once
// The eraser O_DESTRUCTOR_ destroys every instance of these kinds that touches it.
#include <span>

#include "state/number_range.h"

namespace ritmo {

// The kinds the eraser destroys, as runs of object numbers (121 kinds).
std::span<const NumberRange> erased_kinds();

}  // namespace ritmo
