#pragma once
// One instance as a room file places it: what the room plans hold and the level composer makes.
#include <string>

namespace ritmo {

struct PlacedObject {
  std::string kind;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1, angle = 0;
};

}  // namespace ritmo
