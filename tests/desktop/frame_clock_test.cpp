// The game loop's pace: deadlines from one origin (no drift) and a bounded catch-up after a stall.
#include "platform/sdl/frame_clock.h"

#include <gtest/gtest.h>

namespace ritmo {
namespace {

constexpr FrameClock::Nanos kSecond = 1'000'000'000;

TEST(FrameClock, OnTimeCallsGetOneFrameEachAndNeverDrift) {
  FrameClock clock(30, 5);
  clock.restart(7);
  std::int64_t frames = 0;
  // Called exactly at each deadline for a minute: one frame per call, none lost or added.
  for (int i = 0; i < 30 * 60; ++i) {
    const FrameClock::Nanos t = clock.next_deadline();
    EXPECT_EQ(clock.take_due(t), 1) << "call " << i;
    EXPECT_EQ(clock.take_due(t), 0) << "the same moment twice";
    ++frames;
  }
  EXPECT_EQ(frames, 1800);
  // 1800 frames at 30 per second end exactly 60 seconds after the origin, although a frame
  // lasts a fraction of a nanosecond more than 33333333.
  EXPECT_EQ(clock.next_deadline(), 7 + 60 * kSecond);
}

TEST(FrameClock, EarlyCallsWaitAndLateOnesCatchUpWithinTheBound) {
  struct Case {
    const char* what;
    FrameClock::Nanos at;    // when the loop looks after frame 0
    int due;                 // frames it is given
    FrameClock::Nanos next;  // the next deadline then
  };
  const FrameClock::Nanos p = kSecond / 30;  // 33333333
  const Case cases[] = {
      {"too early", p - 1, 0, p},
      {"just on time", p, 1, 2 * p},
      {"three frames late", 3 * p + 10, 3, 4 * p + 1},
      {"exactly at the bound", 5 * p + 2, 5, 6 * p + 2},
      {"a stall of ten seconds", 10 * kSecond, 5, 10 * kSecond + p},
  };
  for (const Case& c : cases) {
    FrameClock clock(30, 5);
    clock.restart(0);
    ASSERT_EQ(clock.take_due(0), 1) << c.what;
    EXPECT_EQ(clock.take_due(c.at), c.due) << c.what;
    EXPECT_EQ(clock.next_deadline(), c.next) << c.what;
  }
}

TEST(FrameClock, AfterAStallThePaceResumesFromTheNewOrigin) {
  FrameClock clock(30, 5);
  clock.restart(0);
  ASSERT_EQ(clock.take_due(0), 1);
  const FrameClock::Nanos stall = 4 * kSecond;
  ASSERT_EQ(clock.take_due(stall), 5);
  // The dropped frames are gone for good: one frame per period again, no second burst.
  for (int i = 1; i <= 90; ++i) {
    const FrameClock::Nanos t = clock.next_deadline();
    EXPECT_GE(t, stall + (i - 1) * (kSecond / 30));
    EXPECT_EQ(clock.take_due(t), 1);
  }
  EXPECT_NEAR(double(clock.next_deadline()), double(stall + 91 * kSecond / 30), 1.0);
}

TEST(FrameClock, RestartForgetsTheTimeSpentWaiting) {
  FrameClock clock(30, 5);
  clock.restart(0);
  ASSERT_EQ(clock.take_due(0), 1);
  // The game waited behind a dialog for a minute, then the loop restarts the clock.
  clock.restart(60 * kSecond);
  EXPECT_EQ(clock.take_due(60 * kSecond), 1);
  EXPECT_EQ(clock.take_due(60 * kSecond + kSecond / 30 - 1), 0);
}

}  // namespace
}  // namespace ritmo
