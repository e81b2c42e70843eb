/*
 * Turns a level number n and a difficulty k into the names, numbers and flags used elsewhere, from
 * the constant rows of levels and difficulties. The name and number builders check their input and
 * throw std::out_of_range, while the existence tests answer false instead. Passing those range
 * checks doesn't mean that the pair exists: only completion_flag also insists on that.
 */
#include "frontend/level_table.h"

#include <cstdio>
#include <stdexcept>

#include "assets/sounds.h"
#include "frontend/frontend_numbers.h"
#include "state/game_state.h"

namespace ritmo {

namespace {

// Rows are looked up by position, so each k must equal its row's index. The lambdas return
// references into the caller's GameState, which lets one accessor both read and write a flag.
constexpr DifficultyRow kDifficultyRows[kDifficultyCount] = {
    // k, entry button, room letter, flags, levels, back to level 10, `amor` counter slot, page label
    {0, "O_ENTRA_FACIL", 'D', "facil", [](GameState& g, int s) -> int& { return g.facil[s]; },
     10, "P_BACK_EASY", 0, "O_T_FACIL"},
    {1, "O_ENTRA_NORMAL", 'A', "normal", [](GameState& g, int s) -> int& { return g.normal[s]; },
     11, "O_BACK_1", 1, "O_T_NORMAL"},
    {2, "O_ENTRA_DIFICIL", 'B', "medio", [](GameState& g, int s) -> int& { return g.medio[s]; },
     11, "O_BACK_2", 2, "O_T_DIFICIL"},
    {3, "O_ENTRA_EXPERIMENTAL", 'C', "hard", [](GameState& g, int s) -> int& { return g.hard[s]; },
     11, "O_BACK_3", 3, "O_T_EXPERIMENTAL"},
};

void check_level(int n) {
  if (n < 1 || n > kLevelCount) throw std::out_of_range("no level " + std::to_string(n));
}

void check_difficulty(int k) {
  if (k < 0 || k >= kDifficultyCount) throw std::out_of_range("no difficulty " + std::to_string(k));
}

}  // namespace

const LevelRow& level_row(int n) {
  check_level(n);
  return kLevelRows[n - 1];
}

const DifficultyRow& difficulty_row(int k) {
  check_difficulty(k);
  return kDifficultyRows[k];
}

bool pair_exists(int n, int k) {
  // The range test on k comes first because it guards the array index. Level 11 with k = 0 gives
  // false, as that row ends at 10.
  return k >= 0 && k < kDifficultyCount && n >= 1 && n <= kDifficultyRows[k].last_level;
}

std::vector<LevelPair> level_pairs() {
  std::vector<LevelPair> pairs;
  for (const DifficultyRow& d : kDifficultyRows)
    for (int n = 1; n <= d.last_level; ++n) pairs.push_back({n, d.k});
  return pairs;
}

bool role_exists(PageRole role, int n, int k) {
  if (role == PageRole::Play) return k >= 0 && k < kDifficultyCount && n >= 1 && n <= kLevelCount;
  return pair_exists(n, k);
}

std::string two_digits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

std::string kind_name(PageRole role, int n, int k) {
  check_level(n);
  check_difficulty(k);
  const std::string suffix = "_" + two_digits(n) + "_" + std::to_string(k);
  switch (role) {
    // Play names use the play word, which can differ from the room word: level 7 on k = 0 gives
    // O_HALLOWEEN_0, but its room is R_HALLOWEEN_PARTY_D.
    case PageRole::Play: return std::string("O_") + level_row(n).play_word + "_" + std::to_string(k);
    case PageRole::Practice: return "O_P" + suffix;
    case PageRole::Guide: return "O_G" + suffix;
    case PageRole::Badge: return "O_GG" + suffix;
    case PageRole::Reward: return "O_FINAL" + suffix;
  }
  throw std::logic_error("unknown page role");
}

int kind_number(PageRole role, int n, int k) {
  check_level(n);
  check_difficulty(k);
  // Each role has a block of 44 numbers, 11 per difficulty, so the stride must be at least 44 to
  // keep roles apart. Level 2 on k = 1 has offset 11 + 1 = 12 in its block.
  return kLevelKindFirst + static_cast<int>(role) * kLevelRoleStride + k * kLevelCount + (n - 1);
}

std::string level_room(int n, int k) {
  return std::string("R_") + level_row(n).room_word + "_" + difficulty_row(k).room_letter;
}

std::string practice_room(int n, int k) { return level_room(n, k) + "_new"; }

std::string page_room(int n, int k) {
  return std::string("R_") + level_row(n).room_word + "_" + std::to_string(difficulty_row(k).k);
}

std::string guide_link_key(int n, int k) {
  check_level(n);
  check_difficulty(k);
  return "guide_" + two_digits(n) + "_" + std::to_string(k) + "_url";
}

int level_coins(int n) { return 5 * level_row(n).n + 5; }

int level_sound(int n) {
  const std::string song = level_row(n).song;
  for (const SoundDef& s : sound_table())
    if (song == s.name) return s.number;
  throw std::logic_error("level song " + song + " is not in the sound table");
}

int& completion_flag(GameState& state, int n, int k) {
  if (!pair_exists(n, k))
    throw std::out_of_range("no level " + std::to_string(n) + " on difficulty " + std::to_string(k));
  // The slot is the level number itself, not n - 1.
  return difficulty_row(k).flag(state, n);
}

}  // namespace ritmo
