// kill_test [--kills N] [--slots N] [--max-delay-us N] [--seed N] [--dir DIR]
// Saves the game in a loop in a writer process, kills it at random moments and reads every slot
// back after each kill (reliability/kill_test.h); prints the figures, fails on any lost or corrupt
// slot. The folder is a fresh temporary one unless --dir names one.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "reliability/kill_test.h"
#include "reliability/scratch_folder.h"

using namespace ritmo;

int main(int argc, char** argv) {
  KillTestOptions o;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "kill_test: %s needs a value\n", flag.c_str());
      return 2;
    }
    const char* value = argv[++i];
    if (flag == "--kills") o.kills = std::stoi(value);
    else if (flag == "--slots") o.slots = std::stoi(value);
    else if (flag == "--max-delay-us") o.max_delay_us = std::stoi(value);
    else if (flag == "--seed") o.seed = std::stoull(value);
    else if (flag == "--dir") dir = value;
    else {
      std::fprintf(stderr, "usage: kill_test [--kills N] [--slots N] [--max-delay-us N] [--seed N] [--dir DIR]\n");
      return 2;
    }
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
