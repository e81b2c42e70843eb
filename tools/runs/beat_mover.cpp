/*
 * Shifts the presses of a finishing run, first to last, to on-beat frames near the middle of their
 * timing windows. PressTiming holds the path and tells whether a changed one is accepted;
 * SongBeats tells which frames are on the beat. Each press is measured with the earlier ones
 * already moved.
 */
#include "runs/beat_mover.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace ritmo {

namespace {

// The on-beat frame of lo..hi nearest their middle; of two as near, the one nearer its beat,
// then the earlier.
std::optional<std::int64_t> nearest_on_beat(const SongBeats& beats, std::int64_t lo,
                                            std::int64_t hi) {
  const double middle = (double(lo) + double(hi)) / 2;
  std::optional<std::int64_t> best;
  auto better = [&](std::int64_t f, std::int64_t b) {
    const double df = std::abs(f - middle), db = std::abs(b - middle);
    if (df != db) return df < db;
    return beats.offset(f) < beats.offset(b);
  };
  for (std::int64_t f = lo; f <= hi; ++f)
    if (beats.near(f) && (!best || better(f, *best))) best = f;
  return best;
}

}  // namespace

BeatMoves move_presses_onto_beat(PressTiming& timing, const SongBeats& beats, int reach) {
  BeatMoves moves;
  const std::size_t count = timing.presses().size();
  for (std::size_t i = 0; i < count; ++i) {
    const auto press = std::int64_t(timing.presses().at(i));
    // A press at 100 that may come 2 frames earlier or 6 later has the range 98..106 with middle
    // 102; an on-beat 103 then gives a shift of +3.
    const std::int64_t lo = press - timing.reach(std::size_t(press), -1, reach);
    const std::int64_t hi = press + timing.reach(std::size_t(press), +1, reach);
    const auto target = nearest_on_beat(beats, lo, hi);
    if (target && *target != press) {
      // Kept so that a refused move can be undone before the next press is measured.
      const std::vector<char> before = timing.path();
      const std::vector<char> moved = timing.shifted(std::size_t(press), int(*target - press));
      if (timing.set_path(moved, timing.pointer()))
        ++moves.moved;
      else
        timing.set_path(before, timing.pointer());
    }
    // Read again after the move or its undoing, so a press whose move was refused counts too.
    if (!beats.near(std::int64_t(timing.presses().at(i)))) ++moves.off_beat;
  }
  return moves;
}

}  // namespace ritmo
