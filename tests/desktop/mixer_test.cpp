// The mixer's voices: once, looped, restarted and stopped by number, as the engine's sound clock
// says they are.
#include "platform/sdl/mixer.h"

#include <gtest/gtest.h>

namespace ritmo {
namespace {

// A sound of `samples` samples holding one steady tone, so each voice is easy to see in the mix.
Score tone(std::int64_t samples, float hz) {
  Score s;
  s.samples = samples;
  s.instruments = {{Wave::Square, 0.0001f, 0.0001f, 1.0f, 0.0001f, 0.25f}};
  s.notes = {{0, samples, hz, hz, 0, 1}};
  finish(s);
  return s;
}

class MixerTest : public ::testing::Test {
 protected:
  MixerTest() : mixer({tone(1000, 441), tone(300, 2205)}) {}
  std::vector<float> take(std::size_t n) {
    std::vector<float> out(n, 99.0f);  // mix() overwrites whatever is there
    mixer.mix(out);
    return out;
  }
  static bool quiet(const std::vector<float>& v, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
      if (v[i] != 0.0f) return false;
    return true;
  }
  Mixer mixer;
};

TEST_F(MixerTest, ASoundPlayedOnceEndsAtItsLength) {
  mixer.play(1, false);
  const auto out = take(512);
  EXPECT_FALSE(quiet(out, 0, 300));
  EXPECT_TRUE(quiet(out, 300, 512));
  EXPECT_FALSE(mixer.sounding(1));
}

TEST_F(MixerTest, ALoopedSoundStartsOverAtItsEnd) {
  mixer.play(1, true);
  const auto first = take(300);
  const auto second = take(300);  // the loop's second time through
  EXPECT_EQ(first, second);
  EXPECT_TRUE(mixer.sounding(1));
}

TEST_F(MixerTest, PlayingAgainRestartsTheSound) {
  mixer.play(0, false);
  const auto start = take(100);
  mixer.play(0, false);  // back to the beginning, and still one voice of it
  EXPECT_EQ(take(100), start);
}

TEST_F(MixerTest, StopEndsOnlyItsOwnSound) {
  mixer.play(0, false);
  mixer.play(1, true);
  mixer.stop(0);
  EXPECT_FALSE(mixer.sounding(0));
  EXPECT_TRUE(mixer.sounding(1));
  const auto alone = take(100);
  Mixer fresh({tone(1000, 441), tone(300, 2205)});
  fresh.play(1, true);
  std::vector<float> want(100);
  fresh.mix(want);
  EXPECT_EQ(alone, want);
  mixer.stop(1);
  EXPECT_TRUE(quiet(take(100), 0, 100));
}

TEST_F(MixerTest, UnknownSoundsAreIgnored) {
  mixer.play(-1, false);
  mixer.play(7, true);
  EXPECT_TRUE(quiet(take(64), 0, 64));
}

}  // namespace
}  // namespace ritmo
