/*
 * Walks the difficulty and level pages by clicking their buttons and checks where they lead, where
 * page objects stand and which badges light. Expected room and kind names come mostly from the
 * level table functions, indexed by level n from 1 and difficulty k from 0, with some literal
 * names and points checked beside them. The event log shows what a room name cannot: opened links,
 * errors, and the absence of a room change. The last tests cover back buttons, including the
 * covered object they remove.
 */
#include <set>

#include "front_game.h"
#include "frontend/level_table.h"
#include "frontend/page_layout.h"
#include "frontend/room_names.h"

namespace ritmo::test {
namespace {

TEST(DifficultyScreen, EachEntryButtonLeadsToItsFirstPage) {
  // A new game for each difficulty, so one choice cannot carry over into the next.
  for (int k = 0; k < kDifficultyCount; ++k) {
    FrontGame game;
    game.start_in(kDifficultyRoom);
    game.click(difficulty_row(k).entry_button);
    EXPECT_EQ(game.room(), page_room(1, k));
    EXPECT_NE(game.find(kind_name(PageRole::Play, 1, k)), nullptr);
  }
}

// Steps on with S_NEXT_0 from the first page as long as the page has one, then back with
// O_BACK_0 and the difficulty's own back button.
TEST(LevelSelect, PagingStepsThroughEachDifficultyInLevelOrder) {
  for (int k = 0; k < kDifficultyCount; ++k) {
    SCOPED_TRACE(k);
    FrontGame game;
    game.start_in(page_room(1, k));
    std::vector<std::string> forward{game.room()};
    // The cap of 20 ends the loop if the pages ever led round in a circle; the comparison below
    // then fails on the extra names.
    while (game.find("S_NEXT_0") && forward.size() < 20) {
      game.click("S_NEXT_0");
      forward.push_back(game.room());
    }
    std::vector<std::string> expected;
    // The normal difficulty stops at level 10: its level-11 page is entered by name only.
    const int last = k == 1 ? 10 : kLevelCount;
    for (int n = 1; n <= last; ++n) expected.push_back(page_room(n, k));
    EXPECT_EQ(forward, expected);
    EXPECT_NE(game.find(kind_name(PageRole::Play, last, k)), nullptr);

    // Page 11 has its difficulty's own button back, while pages 10 to 2 use O_BACK_0.
    if (last == kLevelCount) {
      game.click(difficulty_row(k).back_to_level_10);
      EXPECT_EQ(game.room(), page_room(10, k));
    }
    // Both cases stand on page 10 here: normal never left it, the others have just stepped back to
    // it. Nine clicks then end on page 1.
    for (int n = 9; n >= 1; --n) {
      game.click("O_BACK_0");
      EXPECT_EQ(game.room(), page_room(n, k));
    }
    EXPECT_EQ(game.find("O_BACK_0"), nullptr) << "the first page steps back to no other page";
    game.click("O_ATRAS_DIFICULTADES");
    EXPECT_EQ(game.room(), kDifficultyRoom);
  }
}

// A page says which difficulty it belongs to: its difficulty's label, at the top, and no other's.
TEST(LevelSelect, EveryPageShowsTheLabelOfItsDifficultyOnly) {
  FrontGame game;
  game.start_in(kDifficultyRoom);
  for (int k = 0; k < kDifficultyCount; ++k)
    for (int n = 1; n <= kLevelCount; ++n) {
      // Play tells which pages exist: easy level 11 has a page and a Play kind although it is not
      // a full pair.
      if (!role_exists(PageRole::Play, n, k)) continue;
      SCOPED_TRACE(page_room(n, k));
      game.go(page_room(n, k));
      // Counts instances instead of finding one, so a second copy of the right label would fail
      // too.
      for (int other = 0; other < kDifficultyCount; ++other)
        EXPECT_EQ(game.engine.count(game.number(difficulty_row(other).page_label)), other == k ? 1 : 0)
            << difficulty_row(other).page_label;
      const Instance* label = game.find(difficulty_row(k).page_label);
      ASSERT_NE(label, nullptr);
      EXPECT_DOUBLE_EQ(label->x, kDifficultyLabelPoint.x);
      EXPECT_DOUBLE_EQ(label->y, kDifficultyLabelPoint.y);
    }
}

TEST(LevelSelect, NormalLevelElevenPageLeadsBackToLevelTen) {
  FrontGame game;
  game.start_in("R_10000_1");
  Instance* label = game.find("O_T_01_1");
  ASSERT_NE(label, nullptr);
  EXPECT_DOUBLE_EQ(label->x, 440);
  EXPECT_DOUBLE_EQ(label->y, 100);
  game.click("O_BACK_1");
  EXPECT_EQ(game.room(), "R_ULTRAWAVE_1");
}

TEST(LevelSelect, PageObjectsMoveToTheirFixedPoints) {
  FrontGame game;
  game.start_in(kDifficultyRoom);
  // Counts the kinds tried, so that a role_exists() that refused too much could not pass
  // unnoticed.
  int checked = 0;
  for (PageRole role : {PageRole::Play, PageRole::Practice, PageRole::Guide, PageRole::Badge})
    for (int k = 0; k < kDifficultyCount; ++k)
      for (int n = 1; n <= kLevelCount; ++n) {
        if (!role_exists(role, n, k)) continue;
        // Created away from the fixed points. No frame is stepped, so the move has to happen as
        // the instance is created.
        Instance& inst = game.engine.create(kind_number(role, n, k), 100, 100);
        EXPECT_DOUBLE_EQ(inst.x, page_point(role).x) << kind_name(role, n, k);
        EXPECT_DOUBLE_EQ(inst.y, page_point(role).y) << kind_name(role, n, k);
        ++checked;
      }
  // Play has 44 kinds, one more than each of the other three roles, because easy level 11 has a
  // Play button only: 44 + 129 = 173.
  EXPECT_EQ(checked, 44 + 3 * 43);
  const PagePoint play = page_point(PageRole::Play), practice = page_point(PageRole::Practice),
                  guide = page_point(PageRole::Guide), badge = page_point(PageRole::Badge);
  // The loop compares against page_point() itself, so the points are also held to plain numbers
  // here.
  EXPECT_EQ(std::make_pair(play.x, play.y), std::make_pair(440.0, 280.0));
  EXPECT_EQ(std::make_pair(practice.x, practice.y), std::make_pair(240.0, 380.0));
  EXPECT_EQ(std::make_pair(guide.x, guide.y), std::make_pair(640.0, 380.0));
  EXPECT_EQ(std::make_pair(badge.x, badge.y), std::make_pair(820.0, 60.0));
}

TEST(LevelSelect, PlayAndPracticeButtonsEnterTheirPairsRooms) {
  FrontGame game;
  game.start_in(kDifficultyRoom);
  for (const LevelPair& p : level_pairs()) {
    SCOPED_TRACE(level_room(p.n, p.k));
    game.go(page_room(p.n, p.k));
    game.click(kind_name(PageRole::Play, p.n, p.k));
    EXPECT_EQ(game.room(), level_room(p.n, p.k));

    game.go(page_room(p.n, p.k));
    game.click(kind_name(PageRole::Practice, p.n, p.k));
    EXPECT_EQ(game.room(), practice_room(p.n, p.k));
  }
}

// Level 7's Play kind carries a word where its practice kind carries the number, and difficulty 2
// has the room letter B.
TEST(LevelSelect, HalloweenOnTheThirdDifficulty) {
  FrontGame game;
  game.start_in("R_HALLOWEEN_PARTY_2");
  game.click("O_HALLOWEEN_2");
  EXPECT_EQ(game.room(), "R_HALLOWEEN_PARTY_B");
  game.go("R_HALLOWEEN_PARTY_2");
  game.click("O_P_07_2");
  EXPECT_EQ(game.room(), "R_HALLOWEEN_PARTY_B_new");
}

TEST(LevelSelect, EasyLevelElevenPlayButtonDoesNothing) {
  FrontGame game;
  game.start_in("R_ULTRAWAVE_0");
  game.click("S_NEXT_0");
  ASSERT_EQ(game.room(), "R_10000_0");
  Instance* inert = game.find("O_10000_0");
  ASSERT_NE(inert, nullptr);
  EXPECT_DOUBLE_EQ(inert->x, 440);
  EXPECT_DOUBLE_EQ(inert->y, 280);
  // Taken once the page is open, so the page's own room entry is not counted against the click.
  const std::size_t before = game.log_size();
  game.click(*inert);
  // Two more frames give a late room change or error time to show.
  game.frames(2);
  EXPECT_EQ(game.room(), "R_10000_0");
  EXPECT_EQ(game.events("room", before).size(), 0u);
  EXPECT_EQ(game.events("error", before).size(), 0u);
  game.click("P_BACK_EASY");
  EXPECT_EQ(game.room(), "R_ULTRAWAVE_0");
}

TEST(LevelSelect, GuideButtonsOpenTheirOwnLinksAndStayOnThePage) {
  std::set<std::string> opened;
  FrontGame game;
  game.start_in(kDifficultyRoom);
  for (const LevelPair& p : level_pairs()) {
    game.go(page_room(p.n, p.k));
    const std::size_t before = game.log_size();
    game.click(kind_name(PageRole::Guide, p.n, p.k));
    const auto links = game.events("link", before);
    ASSERT_EQ(links.size(), 1u) << page_room(p.n, p.k);
    EXPECT_EQ(links[0]["url"], game.engine.setting(guide_link_key(p.n, p.k)));
    EXPECT_EQ(game.room(), page_room(p.n, p.k));
    opened.insert(links[0]["url"]);
  }
  // A set drops repeats, so 43 entries for 43 pairs means no two guides share a link.
  EXPECT_EQ(opened.size(), 43u);
}

// The sprite an instance shows, by name.
std::string sprite_name(FrontGame& game, const Instance& inst) {
  // kNoSprite is caught before the engine is asked for a sprite, and gives an empty name.
  return inst.sprite == kNoSprite ? "" : game.engine.sprite(inst.sprite).name;
}

TEST(LevelSelect, BadgesLightFromTheirOwnFlagOnly) {
  FrontGame game;
  game.start_in(kDifficultyRoom);
  completion_flag(game.state(), 3, 1) = 1;  // level 3 finished on normal, nothing else
  for (const LevelPair& p : level_pairs()) {
    game.go(page_room(p.n, p.k));
    Instance* badge = game.find(kind_name(PageRole::Badge, p.n, p.k));
    ASSERT_NE(badge, nullptr);
    const std::string first = sprite_name(game, *badge);
    // One frame past a whole run of the first sprite's animation gives a badge time to change to
    // GG; the unlit ones must still show the sprite they began with.
    const int cycle = game.engine.sprite(badge->sprite).frames;
    game.frames(cycle + 1);
    const bool lit = p.n == 3 && p.k == 1;
    EXPECT_EQ(sprite_name(game, *badge), lit ? "GG" : first) << kind_name(PageRole::Badge, p.n, p.k);
    if (lit) {
      game.frames(3 * cycle);
      EXPECT_EQ(sprite_name(game, *badge), "GG") << "and stays lit";
    }
  }
}

TEST(BackButtons, TheCoveredObject379IsRemovedFromTheFirstFrame) {
  FrontGame game;
  game.start_in("R_FORCE_0");
  const int covered = game.number("O_BAJO_ATRAS");
  ASSERT_EQ(covered, 379);
  Instance* placed = game.engine.first(covered);
  ASSERT_NE(placed, nullptr) << "the page places one under its back button";
  // Kept as an id: the pointer must not be used once the instance has been removed, while a lookup
  // by id then gives null.
  const InstanceId placed_id = placed->id;
  const InstanceId uncovered = game.engine.create(covered, 480, 150).id;
  game.frames(1);
  EXPECT_EQ(game.engine.find(placed_id), nullptr);
  EXPECT_NE(game.engine.find(uncovered), nullptr) << "one that no back button covers stays";
  EXPECT_EQ(game.engine.count(covered), 1);
}

TEST(BackButtons, EveryCoveringBackButtonRemovesWhatItCovers) {
  for (const char* back : {"O_ATRAS_DIFICULTADES", "O_ATRAS_TIENDA", "O_ATRAS_PROMOS_PRINCIPAL",
                           "O_PROMOS_QXS"}) {
    FrontGame game;
    game.start_in(kDifficultyRoom);
    // Both are created at one point so that the button covers the object.
    const InstanceId button = game.engine.create(game.number(back), 300, 150).id;
    const InstanceId under = game.engine.create(game.number("O_BAJO_ATRAS"), 300, 150).id;
    game.frames(1);
    EXPECT_EQ(game.engine.find(under), nullptr) << back;
    EXPECT_NE(game.engine.find(button), nullptr);
  }
}

TEST(BackButtons, LeadToTheirScreens) {
  struct Case {
    const char* button;
    const char* room;
  };
  const Case cases[] = {{"O_ATRAS_MENU_PRINCIPAL", "R_MENU_PRINCIPAL"},
                        {"O_ATRAS_DIFICULTADES", kDifficultyRoom},
                        {"O_ATRAS_TIENDA", kShopRoom},
                        {"O_ATRAS_PROMOS_PRINCIPAL", kPromosRoom},
                        {"O_PROMOS_QXS", kPromoFamilyRoom},
                        {"P_BACK_EASY", "R_ULTRAWAVE_0"},
                        {"O_BACK_1", "R_ULTRAWAVE_1"},
                        {"O_BACK_2", "R_ULTRAWAVE_2"},
                        {"O_BACK_3", "R_ULTRAWAVE_3"}};
  for (const Case& c : cases) {
    FrontGame game;
    game.start_in(kAchievementsRoom);
    // The button is brought into a room that none of the cases leads to, so a click without effect
    // cannot pass.
    Instance& button = game.engine.create(game.number(c.button), 480, 270);
    game.click(button);
    EXPECT_EQ(game.room(), c.room) << c.button;
  }
}

TEST(BackButtons, MenuBackButtonDrawsInItsOwnColours) {
  FrontGame game;
  game.start_in(kDifficultyRoom);
  Instance* back = game.find("O_ATRAS_MENU_PRINCIPAL");
  ASSERT_NE(back, nullptr);
  // White blend and full alpha leave the sprite's own colours unchanged.
  EXPECT_EQ(back->image_blend, 0xFFFFFF);
  EXPECT_DOUBLE_EQ(back->image_alpha, 1);
}

}  // namespace
}  // namespace ritmo::test
