// A run of rounded sums taken at once ends, bit for bit, where taking them one by one ends, and
// so does the value before the last.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/repeated_sum.h"

namespace ritmo {
namespace {

struct OneByOne {
  double x, previous;
};

OneByOne one_by_one(double x, double h, std::int64_t n) {
  double previous = x;
  for (std::int64_t i = 0; i < n; ++i) {
    previous = x;
    x = x + h;
  }
  return {x, previous};
}

void expect_alike(double x, double h, std::int64_t n) {
  const OneByOne want = one_by_one(x, h, n);
  double previous = 0;
  const double got = add_repeatedly(x, h, n, previous);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want.x))
      << "x " << x << " h " << h << " n " << n << ": " << got << " for " << want.x;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(previous), std::bit_cast<std::uint64_t>(want.previous))
      << "x " << x << " h " << h << " n " << n << " (the value before the last)";
}

TEST(RepeatedSum, EndsAsTheSumsOneByOne) {
  const double ulp_1000 = std::ldexp(1.0, 9 - 52);
  struct Case {
    double x, h;
    std::int64_t n;
  };
  const std::vector<Case> cases = {
      {0, 7.3, 0},          {2805, -7.3, 1},        {2805, -7.3, 2},  {2805, -7.3, 33},
      {2805, -7.3, 3000},   // through the binades below 2048 and past zero
      {61.5, -11.9, 500},   {-20, -4.05, 2000},     // away from zero
      {525, 0, 1000},       {-0.0, 0, 40},          // no motion; minus zero turns plus
      {1000, 3 * ulp_1000 / 2, 400},                 // every sum half-way: the even one alternates
      {1000, ulp_1000 / 2, 50},                      // half a step: lost to the even one
      {1000, ulp_1000 / 4, 50},                      // lost in the rounding
      {1000.5, 1.0 / 3, 4000},  {1e6, -0.1, 3000},  {3.0, 7.3, 100},
      {2047.9, 0.05, 10},       {1023.99, -1e-3, 2000},  {0.001, -7.3, 5},
      // Onto the binade's lower edge, where the sum below it rounds on the finer grid.
      {1027, -(1 + 0.3 * std::ldexp(1.0, -42)), 40},
  };
  for (const Case& c : cases) expect_alike(c.x, c.h, c.n);
}

TEST(RepeatedSum, EndsAsTheSumsOneByOneForManyRandomRuns) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> place(-4000, 4000), speed(-40, 40);
  std::uniform_int_distribution<int> frames(0, 3000), digits(0, 6);
  for (int i = 0; i < 3000; ++i) {
    // Speeds with few digits, as a level's tables give them, and any.
    const double scale = std::pow(10.0, digits(random));
    const double h = i % 2 ? std::round(speed(random) * scale) / scale : speed(random);
    expect_alike(place(random), h, frames(random));
  }
}

}  // namespace
}  // namespace ritmo
