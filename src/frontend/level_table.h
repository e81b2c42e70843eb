#pragma once
// LevelTable: the eleven levels and the four difficulties, and every name and value that the game
// makes from them (rooms, pages, page buttons, reward markers, flags, coins, songs, links): those
// names and values are derived here from the rows below. What a level holds is its room's data.
#include <string>
#include <vector>

#include "state/object_numbers.h"

namespace ritmo {

struct GameState;

struct LevelRow {
  int n;                  // 1..11, the order of the levels
  const char* room_word;  // in the names of the rooms: R_FORCE_A
  const char* play_word;  // in the names of the play buttons: O_FORCE_1
  const char* song;       // the sound that the music object plays, by name
  int music_object;       // object number of S_01..S_15
};

struct DifficultyRow {
  int k;                     // 0..3
  const char* entry_button;  // on the difficulty screen
  char room_letter;          // in the names of the level rooms
  const char* flag_name;     // the GameState array of completion flags
  int& (*flag)(GameState&, int slot);
  int last_level;            // levels 1..last_level exist on this difficulty
  const char* back_to_level_10;  // leads to the page of level 10 from wherever it stands
  int counter_slot;          // `amor` slot of the in-order counter; 0: none
  const char* page_label;    // the difficulty's name on each of its level-select pages
};

inline constexpr int kLevelCount = 11;
inline constexpr int kDifficultyCount = 4;

// The levels, n = 1..11 in this order. The music objects are not numbered in level order, nor
// are the songs of levels 8 to 10. (Kept in the header so that the sprite table can label the
// play buttons without a second list of words.)
inline constexpr LevelRow kLevelRows[kLevelCount] = {
    // n, room word, play word, song, music object
    {1, "FORCE", "FORCE", "Force", S_01},
    {2, "FOREVER", "FOREVER", "Forever", S_03},
    {3, "YOU_AND_I", "YOU_AND_I", "You_and_I", S_02},
    {4, "YEAH", "YEAH", "Yeah", S_04},
    {5, "GRAVITY", "GRAVITY", "Gravity", S_05},
    {6, "UNITY", "UNITY", "Unity", S_06},
    {7, "HALLOWEEN_PARTY", "HALLOWEEN", "Halloween_Party", S_08},
    {8, "PSYCHOSIS", "PSYCHOSIS", "Psychosis", S_13},
    {9, "PURIFIED", "PURIFIED", "The_Purified", S_14},
    {10, "ULTRAWAVE", "ULTRAWAVE", "Ultrawave", S_15},
    {11, "10000", "10000", "Diesmil", S_11},
};
// Level 11 finished on difficulties 1, 2, 3 in that order counts in this `amor` slot.
inline constexpr int kLastLevelCounterSlot = 4;

// The one kind per level, difficulty and role.
enum class PageRole { Play, Practice, Guide, Badge, Reward };
inline constexpr PageRole kPageRoles[] = {PageRole::Play, PageRole::Practice, PageRole::Guide,
                                          PageRole::Badge, PageRole::Reward};

struct LevelPair {
  int n, k;
  bool operator==(const LevelPair&) const = default;
};

const LevelRow& level_row(int n);       // n = 1..11
const DifficultyRow& difficulty_row(int k);  // k = 0..3

// Whether level n exists on difficulty k (43 pairs: level 11 not on easy).
bool pair_exists(int n, int k);
// The 43 existing pairs, difficulty by difficulty, levels in order.
std::vector<LevelPair> level_pairs();
// Whether the kind of a role stands for (n, k): the play button of level 11 on easy stands
// without its pair, every other role only for an existing pair.
bool role_exists(PageRole role, int n, int k);

std::string two_digits(int n);
// The picture of the play buttons of level n; the sprite table makes one per level row.
inline std::string level_picture_name(int n) {
  return std::string("S_NIVEL_") + static_cast<char>('0' + n / 10 % 10) +
         static_cast<char>('0' + n % 10);
}
std::string kind_name(PageRole role, int n, int k);  // O_FORCE_0, O_P_01_0, O_G_.., O_GG_.., O_FINAL_..
int kind_number(PageRole role, int n, int k);        // from the front end's free range
std::string level_room(int n, int k);     // R_FORCE_D
std::string practice_room(int n, int k);  // R_FORCE_D_new
std::string page_room(int n, int k);      // the level-select page: R_FORCE_0 .. R_10000_3
std::string guide_link_key(int n, int k);  // the setting of the pair's guide video
int level_coins(int n);                    // paid on finishing level n: 5 n + 5
int level_sound(int n);                    // the number of the level's song
int& completion_flag(GameState& state, int n, int k);

}  // namespace ritmo
