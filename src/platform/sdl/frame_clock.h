#pragma once
// The pace of the game loop: frame k is due at origin + k / fps seconds, every deadline counted
// from one fixed origin so that rounding never adds up to drift. After a stall the loop catches
// up a few frames at once, then takes the present moment as its new origin and drops the rest.
#include <cstdint>

namespace ritmo {

class FrameClock {
 public:
  using Nanos = std::int64_t;

  FrameClock(int fps, int max_catch_up) : fps_(fps), max_catch_up_(max_catch_up) {}

  // Frame 0 is due at `now`.
  void restart(Nanos now);
  // How many frames are due at `now` and not yet handed out (0 when early), at most the catch-up
  // bound; those frames count as handed out. When more were due, the clock re-bases so that the
  // next frame is due one period after `now`.
  int take_due(Nanos now);
  // When the next frame not yet handed out is due.
  Nanos next_deadline() const { return deadline(taken_); }

 private:
  Nanos deadline(std::int64_t frame) const { return origin_ + frame * 1'000'000'000 / fps_; }

  int fps_;
  int max_catch_up_;
  Nanos origin_ = 0;
  std::int64_t taken_ = 0;  // frames handed out since the origin
};

}  // namespace ritmo
