#pragma once
// The frames at which a press of a finishing run may come and the level still finishes: find_run
// centres its presses by it, level_figures measures each press's timing window with it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "runs/level_session.h"

namespace ritmo {

class PressTiming {
 public:
  // `start` is the level's snapshot at frame 0; a press keeps `min_gap` released frames from the
  // presses next to it.
  PressTiming(Level& level, nlohmann::json start, int min_gap);

  // Takes a path (the button held or not in each frame) that finishes the level, and plays it
  // once to know its states. False when it does not finish. `pointer`, when given, is where the
  // pointer stands in each frame (it stays at its last place after); a press moves in time
  // while the pointer keeps to its frames.
  bool set_path(const std::vector<char>& path, const std::vector<Pointer>& pointer = {});
  const std::vector<char>& path() const { return path_; }
  const std::vector<Pointer>& pointer() const { return pointer_; }

  // The first frame of every press of the path.
  std::vector<std::size_t> presses() const;
  // How many frames, up to `limit`, the press starting at `start` can be moved earlier
  // (direction -1) or later (+1) as a whole, each of them still finishing the level.
  int reach(std::size_t start, int direction, int limit);
  // The path with that press moved by `by` frames (negative: earlier).
  std::vector<char> shifted(std::size_t start, int by) const;

 private:
  bool finishes(const std::vector<char>& p, std::size_t first_change, std::size_t last_change);
  // Runs frame t: the pointer to its place, the button as `held` says.
  Outcome step(std::size_t t, bool held);
  int room(std::size_t start, int direction) const;

  Level& level_;
  nlohmann::json start_;
  int min_gap_;
  std::vector<char> path_;
  std::vector<Pointer> pointer_;
  std::vector<std::uint64_t> hashes_;  // the path's state after each frame
  std::map<std::size_t, std::vector<std::uint8_t>> snapshots_;  // packed, at the start of frames
};

}  // namespace ritmo
