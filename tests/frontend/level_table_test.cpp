/*
 * Holds the level table to literal names, numbers and counts, because the page tests take many of
 * their expectations from the same functions and would not notice a slip in a naming rule. A pair
 * is a level n from 1 to 11 and a difficulty k from 0 to 3; a role adds one of the page objects or
 * the reward. Flags are checked on a bare GameState, and a full game is built where kinds or
 * settings must be looked up in the engine.
 */
#include <map>
#include <set>

#include "front_game.h"
#include "frontend/level_table.h"
#include "state/game_state.h"

namespace ritmo::test {
namespace {

// The names expected for one pair. For 7, 2 the level is padded to 07 in four kinds, while the
// Play kind carries a word instead; the practice room is the level room's name plus _new.
struct PairNames {
  int n, k;
  const char* level_room;
  const char* practice_room;
  const char* play, *practice, *guide, *badge, *reward;
};

// The examples of the game's own list.
const PairNames kExamples[] = {
    {7, 2, "R_HALLOWEEN_PARTY_B", "R_HALLOWEEN_PARTY_B_new", "O_HALLOWEEN_2", "O_P_07_2", "O_G_07_2",
     "O_GG_07_2", "O_FINAL_07_2"},
    {1, 0, "R_FORCE_D", "R_FORCE_D_new", "O_FORCE_0", "O_P_01_0", "O_G_01_0", "O_GG_01_0",
     "O_FINAL_01_0"},
    {11, 3, "R_10000_C", "R_10000_C_new", "O_10000_3", "O_P_11_3", "O_G_11_3", "O_GG_11_3",
     "O_FINAL_11_3"},
    {3, 1, "R_YOU_AND_I_A", "R_YOU_AND_I_A_new", "O_YOU_AND_I_1", "O_P_03_1", "O_G_03_1",
     "O_GG_03_1", "O_FINAL_03_1"},
};

TEST(LevelTable, NamesOfAPairFollowTheRule) {
  for (const PairNames& e : kExamples) {
    SCOPED_TRACE(e.level_room);
    EXPECT_TRUE(pair_exists(e.n, e.k));
    EXPECT_EQ(level_room(e.n, e.k), e.level_room);
    EXPECT_EQ(practice_room(e.n, e.k), e.practice_room);
    EXPECT_EQ(kind_name(PageRole::Play, e.n, e.k), e.play);
    EXPECT_EQ(kind_name(PageRole::Practice, e.n, e.k), e.practice);
    EXPECT_EQ(kind_name(PageRole::Guide, e.n, e.k), e.guide);
    EXPECT_EQ(kind_name(PageRole::Badge, e.n, e.k), e.badge);
    EXPECT_EQ(kind_name(PageRole::Reward, e.n, e.k), e.reward);
  }
}

TEST(LevelTable, HalloweenPlayButtonsAndRoomsUseTheirOwnWords) {
  // Room letters run D, A, B, C over difficulties 0 to 3, unlike the digit that ends a kind's
  // name.
  const char* rooms[] = {"R_HALLOWEEN_PARTY_D", "R_HALLOWEEN_PARTY_A", "R_HALLOWEEN_PARTY_B",
                         "R_HALLOWEEN_PARTY_C"};
  for (int k = 0; k < kDifficultyCount; ++k) {
    EXPECT_EQ(kind_name(PageRole::Play, 7, k), "O_HALLOWEEN_" + std::to_string(k));
    EXPECT_EQ(level_room(7, k), rooms[k]);
  }
}

TEST(LevelTable, DifficultiesGiveTheirPagesBackButtonsAndFlags) {
  // Rows stand in the order of k. The words differ between columns: k = 2 is entered by
  // O_ENTRA_DIFICIL yet has its flags under medio.
  struct Row {
    const char* entry;
    const char* first_page;
    const char* tenth_page;
    const char* back;
    const char* flags;
    int counter;
  };
  const Row rows[] = {
      {"O_ENTRA_FACIL", "R_FORCE_0", "R_ULTRAWAVE_0", "P_BACK_EASY", "facil", 0},
      {"O_ENTRA_NORMAL", "R_FORCE_1", "R_ULTRAWAVE_1", "O_BACK_1", "normal", 1},
      {"O_ENTRA_DIFICIL", "R_FORCE_2", "R_ULTRAWAVE_2", "O_BACK_2", "medio", 2},
      {"O_ENTRA_EXPERIMENTAL", "R_FORCE_3", "R_ULTRAWAVE_3", "O_BACK_3", "hard", 3},
  };
  for (int k = 0; k < kDifficultyCount; ++k) {
    const DifficultyRow& d = difficulty_row(k);
    EXPECT_STREQ(d.entry_button, rows[k].entry);
    EXPECT_EQ(page_room(1, k), rows[k].first_page);
    EXPECT_EQ(page_room(10, k), rows[k].tenth_page);
    EXPECT_STREQ(d.back_to_level_10, rows[k].back);
    EXPECT_STREQ(d.flag_name, rows[k].flags);
    EXPECT_EQ(d.counter_slot, rows[k].counter);
  }
  EXPECT_EQ(page_room(11, 1), "R_10000_1");
}

TEST(LevelTable, CountsOfRoomsAndKinds) {
  // 4 difficulties times 11 levels is 44; easy level 11 is no pair, which leaves 43.
  EXPECT_EQ(level_pairs().size(), 43u);
  std::map<PageRole, int> kinds;
  std::set<std::string> names, rooms;
  std::set<int> numbers;
  for (PageRole role : kPageRoles)
    for (int k = 0; k < kDifficultyCount; ++k)
      for (int n = 1; n <= kLevelCount; ++n)
        if (role_exists(role, n, k)) {
          ++kinds[role];
          names.insert(kind_name(role, n, k));
          numbers.insert(kind_number(role, n, k));
        }
  EXPECT_EQ(kinds[PageRole::Play], 44);
  EXPECT_EQ(kinds[PageRole::Practice], 43);
  EXPECT_EQ(kinds[PageRole::Guide], 43);
  EXPECT_EQ(kinds[PageRole::Badge], 43);
  EXPECT_EQ(kinds[PageRole::Reward], 43);
  // 44 + 4 * 43 = 216. A set drops repeats, so reaching the full size proves that no name is
  // shared.
  EXPECT_EQ(names.size(), 44u + 4 * 43u) << "every kind has a name of its own";
  EXPECT_EQ(numbers.size(), names.size()) << "and a number of its own";
  for (int number : numbers) {
    EXPECT_GE(number, 800);
    EXPECT_LE(number, 1999);
  }
  for (const LevelPair& p : level_pairs()) {
    rooms.insert(level_room(p.n, p.k));
    rooms.insert(practice_room(p.n, p.k));
  }
  EXPECT_EQ(rooms.size(), 86u);
}

TEST(LevelTable, LevelElevenDoesNotExistOnEasy) {
  EXPECT_FALSE(pair_exists(11, 0));
  // The page keeps a Play button without a level behind it, so this role exists where the pair
  // does not.
  EXPECT_TRUE(role_exists(PageRole::Play, 11, 0));
  for (PageRole role : {PageRole::Practice, PageRole::Guide, PageRole::Badge, PageRole::Reward})
    EXPECT_FALSE(role_exists(role, 11, 0));
  GameState state;
  EXPECT_THROW(completion_flag(state, 11, 0), std::out_of_range);
}

TEST(LevelTable, SongsMusicObjectsAndCoins) {
  struct Row {
    int n;
    const char* song;
    int sound;
    const char* music;
    int coins;
  };
  // Coins rise by 5 a level, 10 + 5 * (n - 1): level 1 gives 10 and level 11 gives 60. Sounds and
  // music objects follow no such rule (level 8 has sound 17, level 9 sound 11), so they are listed
  // one by one.
  const Row rows[] = {
      {1, "Force", 4, "S_01", 10},       {2, "Forever", 5, "S_03", 15},
      {3, "You_and_I", 6, "S_02", 20},   {4, "Yeah", 7, "S_04", 25},
      {5, "Gravity", 8, "S_05", 30},     {6, "Unity", 9, "S_06", 35},
      {7, "Halloween_Party", 10, "S_08", 40}, {8, "Psychosis", 17, "S_13", 45},
      {9, "The_Purified", 11, "S_14", 50}, {10, "Ultrawave", 18, "S_15", 55},
      {11, "Diesmil", 15, "S_11", 60},
  };
  FrontGame game;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.n);
    EXPECT_STREQ(level_row(r.n).song, r.song);
    EXPECT_EQ(level_sound(r.n), r.sound);
    EXPECT_EQ(game.engine.kind(level_row(r.n).music_object).name, r.music);
    EXPECT_EQ(level_coins(r.n), r.coins);
  }
}

TEST(LevelTable, EachPairHasItsOwnFlagSlot) {
  GameState state;
  // The function returns a reference, so the assignment writes straight into the difficulty's
  // array, here medio for k = 2, indexed by n.
  completion_flag(state, 7, 2) = 1;
  EXPECT_EQ(state.medio[7], 1);
  completion_flag(state, 1, 0) = 1;
  EXPECT_EQ(state.facil[1], 1);
  completion_flag(state, 11, 3) = 1;
  EXPECT_EQ(state.hard[11], 1);
  completion_flag(state, 3, 1) = 1;
  EXPECT_EQ(state.normal[3], 1);
  // Nothing else was touched.
  int set = 0;
  // Set slots hold 1 and the others 0, so the sum counts them; a stray 1 in another pair's slot
  // would push it past 4.
  for (const LevelPair& p : level_pairs()) set += completion_flag(state, p.n, p.k);
  EXPECT_EQ(set, 4);
}

TEST(LevelTable, GuideLinksAreDistinctSettings) {
  FrontGame game;
  std::set<std::string> urls;
  for (const LevelPair& p : level_pairs()) {
    const std::string url = game.engine.setting(guide_link_key(p.n, p.k));
    // Searching back from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(url.rfind("https://", 0), 0u) << guide_link_key(p.n, p.k);
    urls.insert(url);
  }
  EXPECT_EQ(urls.size(), 43u);
}

}  // namespace
}  // namespace ritmo::test
