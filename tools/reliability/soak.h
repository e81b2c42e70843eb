#pragma once
// The soak: every designed level played in turn with random presses, headless with the platform log
// on and streamed away as the runner streams it, for a long run; the process's memory is sampled as
// it goes. A level is left for the next when the game leaves it (finished, or left for a menu) or
// after its share of frames. At each sample the game's state is checked as a load of its save would
// check it: whatever the game reaches, it can save and load again.
#include <cstdint>
#include <string>
#include <vector>

namespace ritmo {

struct SoakOptions {
  std::int64_t frames = 1'000'000;
  std::int64_t level_frames = 20'000;  // at most this long in one level before the next
  int samples = 20;                    // memory samples over the run, the start not counted
  std::uint64_t seed = 1;
};

struct SoakSample {
  std::int64_t frame;
  double resident_mb;
  int instances;
};

struct SoakResult {
  std::vector<SoakSample> samples;   // the first is taken once the first level has started
  std::vector<std::string> levels;   // the designed levels, in the order played
  std::int64_t log_entries = 0;
  std::int64_t errors = 0;           // the log's "error" entries
  std::int64_t levels_entered = 0;
  std::vector<std::string> unsaveable;  // the samples whose state a load would refuse, and why
};

// The rooms that are drawn as level grids in assets/levels/.
std::vector<std::string> designed_levels();

SoakResult run_soak(const SoakOptions& options);

// The process's resident memory in MB.
double resident_mb();

}  // namespace ritmo
