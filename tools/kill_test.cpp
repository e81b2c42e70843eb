// kill_test [--kills N] [--slots N] [--max-delay-us N] [--seed N] [--dir DIR]
// Saves the game in a loop in a writer process, kills it at random moments and reads every slot
// back after each kill (reliability/kill_test.h); prints the figures, fails on any lost or corrupt
// slot. The folder is a fresh temporary one unless --dir names one.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "reliability/kill_test.h"
#include "reliability/scratch_folder.h"
#include "reliability/tool_flags.h"

using namespace ritmo;

constexpr const char* kUsage =
    "usage: kill_test [--kills N] [--slots N] [--max-delay-us N] [--seed N] [--dir DIR]\n";

int main(int argc, char** argv) {
  KillTestOptions o;
  std::string dir;
  const std::vector<ToolFlag> flags = {count_flag("--kills", o.kills), count_flag("--slots", o.slots, 1),
                                       count_flag("--max-delay-us", o.max_delay_us),
                                       seed_flag("--seed", o.seed), text_flag("--dir", dir)};
  if (const auto bad = read_tool_flags({argv + 1, argv + argc}, flags)) {
    std::fprintf(stderr, "kill_test: %s\n%s", bad->c_str(), kUsage);
    return 2;
  }
  std::optional<ScratchFolder> scratch;
  if (dir.empty()) scratch.emplace();
  o.dir = dir.empty() ? scratch->path() : std::filesystem::path(dir);
  o.body = game_save_body();

  const auto start = std::chrono::steady_clock::now();
  const KillTestResult r = run_kill_test(o);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const std::string& p : r.problems) std::printf("  %s\n", p.c_str());
  std::printf("kill_test: %d kills, %d slots of %zu KB, %lld saves finished, %.1f s\n", r.kills, o.slots,
              o.body.size() >> 10, static_cast<long long>(r.saves), seconds);
  std::printf("kill_test: %d lost, %d corrupt, at most %d temporary files left after a kill\n", r.lost,
              r.corrupt, r.most_temp_files);
  return r.lost == 0 && r.corrupt == 0 && r.problems.empty() ? 0 : 1;
}
