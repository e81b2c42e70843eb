#pragma once
// The effects the game asks for, as short particle animations in room coordinates: an ellipse
// burst (small or medium: a widening ring and a few sparks) and a firework (large: a shower of
// sparks falling as they fade). Plain C++; the renderer draws what sparks() lists.
#include <cstdint>
#include <vector>

#include "platform/services.h"

namespace ritmo {

struct Spark {
  double x = 0, y = 0;
  double radius = 1;      // half the width of what is drawn
  double yscale = 1;      // rings are ellipses
  int colour = 0xFFFFFF;  // blue in the top byte, as the game's colours
  double alpha = 1;
  bool ring = false;      // a ring outline, else a soft dot
};

class Effects {
 public:
  void add(const Effect& e);
  void step();  // one game frame
  void sparks(bool above, std::vector<Spark>& out) const;
  bool empty() const { return particles_.empty(); }

 private:
  struct Particle {
    Spark look;
    double vx = 0, vy = 0, fall = 0, drag = 1;
    double grow = 0;  // radius added per frame
    int age = 0, life = 1;
    bool above = false;
  };
  double random();  // 0 .. 1, the effects' own numbers: the game's random stream is left alone
  std::vector<Particle> particles_;
  std::uint64_t seed_ = 0x2545F4914F6CDD1DULL;
};

}  // namespace ritmo
