#pragma once
// The value of `x` after `n` frames of `x = x + h`, each sum rounded, without doing each: within
// one binade of x every sum rounds the same way, so a run of them is one exact multiple of the
// step. Where a sum rounds half-way, crosses into another binade or changes sign, that frame is
// taken alone.
#include <cmath>
#include <cstdint>

namespace ritmo {

// How many of the next (up to `n`) sums add exactly `d` = (x + h) - x, each ending strictly
// inside the binade of x; 0 when that is not known to hold for the next one.
inline std::int64_t sums_alike(double x, double h, double next, std::int64_t n) {
  if (!std::isnormal(x) || !std::isnormal(next) || !std::isfinite(h) ||
      std::signbit(x) != std::signbit(next))
    return 0;
  const int e = std::ilogb(x);
  if (std::ilogb(next) != e) return 0;
  const double grid = std::ldexp(1.0, e - 52);  // the spacing of doubles in this binade
  const double d = next - x;                     // exact: both on the grid
  // h - d is exact once |h| reaches the grid; a sum half-way between two doubles rounds to the
  // even one, which changes from sum to sum.
  if (std::abs(h) < grid || !(2 * std::abs(h - d) < grid)) return 0;
  // Sums that end a grid step or more inside either edge round on this grid alone.
  const double low = std::ldexp(1.0, e) + grid, high = std::ldexp(1.0, e + 1) - grid;
  const double size = std::abs(x), outwards = std::signbit(x) ? -d : d;
  const double room = outwards > 0 ? high - size : size - low;
  const double most = std::floor(room / std::abs(d));
  if (!(most >= 1)) return 0;
  std::int64_t run = most < static_cast<double>(n) ? static_cast<std::int64_t>(most) : n;
  auto inside = [&](std::int64_t k) {
    const double a = std::abs(x + static_cast<double>(k) * d);  // exact: k * d stays on the grid
    return a >= low && a <= high;
  };
  while (run > 0 && !inside(run)) --run;  // the division may have rounded up
  return run;
}

// `previous` gets the value before the last of the `n` sums (x itself when n is 0).
inline double add_repeatedly(double x, double h, std::int64_t n, double& previous) {
  constexpr std::int64_t kFewSums = 32;  // cheaper one by one than looking for a run
  previous = x;
  if (n <= kFewSums) {
    for (std::int64_t i = 0; i < n; ++i) {
      previous = x;
      x = x + h;
    }
    return x;
  }
  while (n > 0) {
    const double next = x + h;
    // The step is lost in the rounding: x stays (but minus zero plus zero is plus zero).
    if (next == x && std::signbit(next) == std::signbit(x)) {
      previous = x;
      return x;
    }
    const std::int64_t run = sums_alike(x, h, next, n);
    if (run <= 1) {
      previous = x;
      x = next;
      --n;
      continue;
    }
    const double d = next - x;
    previous = x + static_cast<double>(run - 1) * d;
    x = x + static_cast<double>(run) * d;
    n -= run;
  }
  return x;
}

}  // namespace ritmo
