// soak [--frames N] [--level-frames N] [--samples N] [--seed N]
// Plays every designed level in turn with random presses for a long headless run
// (reliability/soak.h) and prints the process's memory over time.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "reliability/soak.h"
#include "reliability/tool_flags.h"

using namespace ritmo;

constexpr const char* kUsage = "usage: soak [--frames N] [--level-frames N] [--samples N] [--seed N]\n";

// Exits with 2 for bad flags, and with 1 when the run gave no samples, logged errors or met
// something that cannot be saved and loaded again; otherwise with 0.
int main(int argc, char** argv) {
  SoakOptions o;
  const std::vector<ToolFlag> flags = {count_flag("--frames", o.frames, 1),
                                       count_flag("--level-frames", o.level_frames, 1),
                                       count_flag("--samples", o.samples, 1), seed_flag("--seed", o.seed)};
  // The range starts at argv + 1 to leave out the program's name.
  if (const auto bad = read_tool_flags({argv + 1, argv + argc}, flags)) {
    std::fprintf(stderr, "soak: %s\n%s", bad->c_str(), kUsage);
    return 2;
  }
  const SoakResult r = run_soak(o);
  std::printf("%12s %12s %10s\n", "frame", "memory MB", "instances");
  for (const SoakSample& s : r.samples)
    std::printf("%12lld %12.1f %10d\n", static_cast<long long>(s.frame), s.resident_mb, s.instances);
  // Must come before the summary, because front() and back() below need at least one sample.
  if (r.samples.empty()) return 1;
  double peak = 0;
  // The peak is taken over the samples alone, so a rise between two of them does not show. Samples
  // of 80, 95 and 90 MB print 80 at the start, 90 at the end and 95 at most.
  for (const SoakSample& s : r.samples) peak = std::max(peak, s.resident_mb);
  std::printf("soak: %zu designed levels, %lld entered, %lld log entries (%lld errors)\n",
              r.levels.size(), static_cast<long long>(r.levels_entered),
              static_cast<long long>(r.log_entries), static_cast<long long>(r.errors));
  for (const std::string& why : r.unsaveable) std::printf("soak: cannot be saved and loaded again: %s\n", why.c_str());
  std::printf("soak: memory %.1f MB at the start, %.1f MB at the end, %.1f MB at most\n",
              r.samples.front().resident_mb, r.samples.back().resident_mb, peak);
  return r.errors == 0 && r.unsaveable.empty() ? 0 : 1;
}
