#pragma once
// A run of object numbers, first to last, both included.

namespace ritmo {

struct NumberRange {
  int first, last;
  constexpr bool contains(int n) const { return n >= first && n <= last; }
};

}  // namespace ritmo
