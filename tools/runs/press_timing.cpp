#include "runs/press_timing.h"

#include <algorithm>
#include <iterator>


namespace ritmo {

namespace {
constexpr std::size_t kSnapshotEvery = 30;  // frames between kept states of the path
}  // namespace

PressTiming::PressTiming(Level& level, nlohmann::json start, int min_gap)
    : level_(level), start_(std::move(start)), min_gap_(min_gap) {}

bool PressTiming::set_path(const std::vector<char>& path, const std::vector<Pointer>& pointer) {
  path_ = path;
  pointer_ = pointer;
  hashes_.clear();
  snapshots_.clear();
  level_.restore(start_, false);
  for (std::size_t t = 0; t < path_.size() + kRunOutFrames; ++t) {
    if (t % kSnapshotEvery == 0) snapshots_[t] = nlohmann::json::to_cbor(level_.snapshot());
    const bool held = t < path_.size() && path_[t];
    const Outcome out = step(t, held);
    hashes_.push_back(state_hash(level_.engine(), std::int64_t(t + 1), held));
    if (out != Outcome::Alive) return out == Outcome::Won;
  }
  return false;
}

std::vector<std::size_t> PressTiming::presses() const {
  std::vector<std::size_t> starts;
  for (std::size_t t = 0; t < path_.size(); ++t)
    if (path_[t] && (t == 0 || !path_[t - 1])) starts.push_back(t);
  return starts;
}

// The frames the press may move before it meets the release next to it (which keeps its
// minimum length), or the start of the run.
int PressTiming::room(std::size_t start, int direction) const {
  const auto n = std::ptrdiff_t(path_.size());
  std::ptrdiff_t end = std::ptrdiff_t(start);
  while (end < n && path_[end]) ++end;
  if (direction < 0) {
    std::ptrdiff_t free = 0;
    while (free < std::ptrdiff_t(start) && !path_[start - 1 - free]) ++free;
    return int(free == std::ptrdiff_t(start) ? free : std::max<std::ptrdiff_t>(0, free - min_gap_));
  }
  std::ptrdiff_t free = 0;
  while (end + free < n && !path_[end + free]) ++free;
  if (end + free == n) return int(kRunOutFrames);  // the last press: the run may go on past the path
  return int(std::max<std::ptrdiff_t>(0, free - min_gap_));
}

std::vector<char> PressTiming::shifted(std::size_t start, int by) const {
  std::size_t end = start;
  while (end < path_.size() && path_[end]) ++end;
  std::vector<char> p = path_;
  const std::size_t new_end = std::size_t(std::ptrdiff_t(end) + by);
  if (p.size() < new_end) p.resize(new_end, 0);
  for (std::size_t f = start; f < end; ++f) p[f] = 0;
  for (std::size_t f = std::size_t(std::ptrdiff_t(start) + by); f < new_end; ++f) p[f] = 1;
  return p;
}

int PressTiming::reach(std::size_t start, int direction, int limit) {
  std::size_t end = start;
  while (end < path_.size() && path_[end]) ++end;
  const int most = std::min(limit, room(start, direction));
  int k = 0;
  while (k < most) {
    const int by = direction * (k + 1);
    const std::size_t first = by < 0 ? start + by : start;
    const std::size_t last = by < 0 ? end : end + by;
    if (!finishes(shifted(start, by), first, last)) break;
    ++k;
  }
  return k;
}

// Plays `p`, which is the path but for the frames first_change..last_change - 1, from the kept
// state nearest before the change. Once the state after a frame matches the path's again, the
// rest is the path's own run, which finishes.
bool PressTiming::finishes(const std::vector<char>& p, std::size_t first_change,
                           std::size_t last_change) {
  auto kept = std::prev(snapshots_.upper_bound(first_change));
  level_.restore(nlohmann::json::from_cbor(kept->second), kept->first > 0 && p[kept->first - 1]);
  for (std::size_t t = kept->first; t < p.size() + kRunOutFrames; ++t) {
    const bool held = t < p.size() && p[t];
    const Outcome out = step(t, held);
    if (out != Outcome::Alive) return out == Outcome::Won;
    if (t + 1 >= last_change && t < hashes_.size() &&
        state_hash(level_.engine(), std::int64_t(t + 1), held) == hashes_[t])
      return true;
  }
  return false;
}

Outcome PressTiming::step(std::size_t t, bool held) {
  point_at(level_, pointer_, t);
  return level_.step(held);
}

}  // namespace ritmo
