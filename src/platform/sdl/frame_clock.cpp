#include "platform/sdl/frame_clock.h"

namespace ritmo {

namespace {
constexpr std::int64_t kSecond = 1'000'000'000;
}

void FrameClock::restart(Nanos now) {
  origin_ = now;
  taken_ = 0;
}

int FrameClock::take_due(Nanos now) {
  if (now < deadline(taken_)) return 0;
  // Frames 0 .. due_until-1 are due: the largest k with deadline(k) <= now, plus one.
  const std::int64_t due_until = ((now - origin_ + 1) * fps_ - 1) / kSecond + 1;
  const std::int64_t due = due_until - taken_;
  if (due <= max_catch_up_) {
    taken_ = due_until;
    return static_cast<int>(due);
  }
  // Too far behind: run the bound now and count the next frame from one period after `now`.
  origin_ = now + kSecond / fps_ - max_catch_up_ * kSecond / fps_;
  taken_ = max_catch_up_;
  return max_catch_up_;
}

}  // namespace ritmo
