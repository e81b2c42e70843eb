// The soak's short run: every designed level is played, nothing in the game reports an error, every
// state sampled could be saved and loaded again, and memory stays flat while the log streams away.
#include <gtest/gtest.h>

#include <algorithm>

#include "reliability/soak.h"

namespace ritmo {
namespace {

TEST(Soak, EveryDesignedLevelPlaysSavablyWithoutErrorsAndMemoryStaysFlat) {
  SoakOptions o;
  o.frames = 60'000;
  o.level_frames = 1'200;  // 40 seconds a level, so that every designed level of the game fits
  o.samples = 10;
  const SoakResult r = run_soak(o);
  ASSERT_GE(r.levels.size(), 10u);
  EXPECT_GE(r.levels_entered, static_cast<std::int64_t>(r.levels.size()));
  EXPECT_EQ(r.errors, 0);
  for (const std::string& why : r.unsaveable) ADD_FAILURE() << "cannot be saved and loaded again: " << why;
  // The platform log is on: held in memory it would cost some hundred bytes a frame, which 60,000
  // frames would show.
  EXPECT_GT(r.log_entries, 1000);
  ASSERT_EQ(r.samples.size(), 11u);
  EXPECT_EQ(r.samples.back().frame, o.frames);
  // Once every level has been played a first time, everything they need has been met.
  const auto first_round = static_cast<std::int64_t>(r.levels.size()) * o.level_frames;
  const SoakSample& settled = *std::find_if(r.samples.begin(), r.samples.end(),
                                            [&](const SoakSample& s) { return s.frame >= first_round; });
  double most = 0;
  for (const SoakSample& s : r.samples) most = std::max(most, s.resident_mb);
  EXPECT_LT(most - settled.resident_mb, 8.0) << "from " << settled.resident_mb << " MB";
}

}  // namespace
}  // namespace ritmo
