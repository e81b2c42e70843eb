#pragma once
// The kill test: a writer process saves the game into a few slots in a loop and is killed (SIGKILL)
// at random moments; after each kill every slot is read back as the game reads it. A slot is lost
// when it is missing or older than the last save the writer had finished, corrupt when the game
// finds it damaged. Each new writer goes on from what the slots hold, as the game does after a
// crash, so the reads after a crash and the clean-up of leftover temporary files are under test too.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ritmo {

struct KillTestOptions {
  std::filesystem::path dir;  // the save folder, made if missing; its old slots are cleared
  int kills = 1000;
  int slots = 3;
  int max_delay_us = 20000;   // a kill comes after 0 .. this long
  std::uint64_t seed = 1;
  std::string body;           // what each save holds besides its stamp: the game's snapshot
};

struct KillTestResult {
  int kills = 0;
  int lost = 0;
  int corrupt = 0;
  std::int64_t saves = 0;       // saves found whole on disk after the kills
  int most_temp_files = 0;      // temporary files found after a kill, at most (one a slot: each
                                // writer clears a slot's leftovers when it saves that slot)
  std::vector<std::string> problems;  // one line per lost or corrupt slot, or a writer's failure
};

KillTestResult run_kill_test(const KillTestOptions& options);

// The check after kill number `kill`: every slot "kill<n>" read as the game reads it, against the
// last save the writer told it finished (`told`, 0: none). A save is "kill<n> <number>\n" then the
// body. Counts into `result`; `on_disk` becomes the number each slot holds (0: none).
void check_slots(const KillTestOptions& options, const std::vector<std::uint64_t>& told, int kill,
                 std::vector<std::uint64_t>& on_disk, KillTestResult& result);

// The game's snapshot of a designed level a little way in: what a save of the game holds.
std::string game_save_body();

}  // namespace ritmo
