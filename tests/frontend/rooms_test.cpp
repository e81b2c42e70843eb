/*
 * Checks the shipped rooms both as data and as a running game. The RoomFiles tests compare room
 * definitions with the level tables without entering a room, while the LevelRooms and RoomOrder
 * tests call start_in first and then move about with go, click and frames. Each test builds its
 * own FrontGame, so nothing carries over from one test to the next. Tests that read the log take
 * log_size before acting and hand it to events, so that earlier entries do not count.
 */
#include <set>

#include "authoring/level_layouts.h"
#include "authoring/room_files.h"
#include "authoring/room_plans.h"
#include "front_game.h"
#include "frontend/level_table.h"
#include "frontend/room_names.h"
#include "platform/room_loader.h"

namespace ritmo::test {
namespace {

TEST(RoomFiles, MatchTheirPlans) {
  FrontGame game;
  const auto problems = stale_room_files(game_room_plans(game.engine), asset_dir() + "/rooms");
  // ADD_FAILURE does not stop the test, so one run names every problem in the list; an empty list
  // passes.
  for (const std::string& p : problems) ADD_FAILURE() << p << " (run make_rooms)";
}

TEST(RoomFiles, EveryNamedRoomExistsInTheDecidedOrder) {
  FrontGame game;  // loads every shipped room, or fails
  const auto& rooms = game.engine.rooms();
  ASSERT_GT(rooms.size(), 3u);
  // These two are pinned to indices 1 and 2 because the page check below starts at index 3,
  // straight after them.
  EXPECT_EQ(game.engine.room_index("R_MENU_PRINCIPAL"), 1);
  EXPECT_EQ(game.engine.room_index("R_DIFICULTADES"), 2);

  std::vector<std::string> pages;
  // Difficulty is the outer loop, so the expected order is all pages of difficulty 0 by level,
  // then those of difficulty 1, and so on. A pair without a Play role adds no page and leaves no
  // gap.
  for (int k = 0; k < kDifficultyCount; ++k)
    for (int n = 1; n <= kLevelCount; ++n)
      if (role_exists(PageRole::Play, n, k)) pages.push_back(page_room(n, k));
  // With 44 pages the block runs from index 3 to index 46.
  ASSERT_EQ(pages.size(), 44u);
  for (std::size_t i = 0; i < pages.size(); ++i)
    EXPECT_EQ(rooms[3 + i].name, pages[i]) << "page " << i;

  const char* screens[] = {"R_EDITAR_ICONO", "R_TIENDA", "R_INFO_COMPRADO", "R_LOGROS",
                           "R_PROMO_QX_3", "R_PROMOS", "O_PROMOS_MIRVALO", "OP_PROMO_VASKORI",
                           "R_PROMO_AGRADECIMIENTOS", "R_QX_CUSTOMS", "R_QX_0_5", "R_YQXS",
                           "R_DEAFULT", "R_10000_1", "R_ULTRAWAVE_0", "R_FORCE_3"};
  // The screens may stand in any order among themselves; only the highest index is kept, as the
  // bound that the first level room has to pass.
  int last_screen = 0;
  for (const char* name : screens) {
    const int index = game.engine.room_index(name);
    EXPECT_GT(index, 2) << name;
    last_screen = std::max(last_screen, index);
  }

  // This value runs on through both loops: level rooms must rise in level_pairs order, and the
  // first practice room must come after the last level room. Only the order is checked here, not
  // that the indices are adjacent.
  int previous = last_screen;
  for (const LevelPair& p : level_pairs()) {
    const int index = game.engine.room_index(level_room(p.n, p.k));
    EXPECT_GT(index, previous) << level_room(p.n, p.k);
    previous = index;
  }
  for (const LevelPair& p : level_pairs()) {
    const int index = game.engine.room_index(practice_room(p.n, p.k));
    EXPECT_GT(index, previous) << practice_room(p.n, p.k);
    previous = index;
  }
  EXPECT_EQ(previous, static_cast<int>(rooms.size()) - 1) << "the practice rooms come last";
}

TEST(RoomFiles, FirstRoomHoldsTheMenuMusicTheControllerAndTheSplash) {
  FrontGame game;
  const RoomDef& first = game.engine.rooms().front();
  // Comparing whole vectors fixes the number of instances and their order, so an extra instance in
  // this room fails the test too.
  std::vector<int> kinds;
  for (const Placement& p : first.instances) kinds.push_back(p.kind);
  EXPECT_EQ(kinds, (std::vector<int>{game.number("S_MENU"), game.number("O_CONTROL_DE_VARIABLES"),
                                     game.number("O_YT_TAVLEN")}));
}

// Adds each comparison as 0 or 1, so only an exact match of the kind number counts, and a kind
// that is not placed gives 0.
int count_kind(const RoomDef& room, int kind) {
  int n = 0;
  for (const Placement& p : room.instances) n += p.kind == kind;
  return n;
}

TEST(RoomFiles, LevelAndPracticeRoomsHoldWhatALevelNeeds) {
  FrontGame game;
  // A negative index would turn into a huge size_t in the cast, and at() would then throw instead
  // of reading outside the list.
  auto room_of = [&](const std::string& name) -> const RoomDef& {
    return game.engine.rooms().at(static_cast<std::size_t>(game.engine.room_index(name)));
  };
  const char* always[] = {"O_FONDO", "O_FONDO_SOLIDO", "O_CONTROL_TEMBLOR", "O_BRILLO",
                          "O_ZONA_SCALA", "O_BALL"};
  for (const LevelPair& p : level_pairs()) {
    // Both rooms of a pair go through the same checks with the counts swapped: the level room
    // holds the music, reward and final objects, the practice room holds its own music, ending,
    // load check and checkpoints.
    for (bool practice : {false, true}) {
      const std::string name = practice ? practice_room(p.n, p.k) : level_room(p.n, p.k);
      SCOPED_TRACE(name);
      const RoomDef& room = room_of(name);
      // Fatal, because front() on an empty vector is undefined.
      ASSERT_FALSE(room.instances.empty());
      EXPECT_EQ(room.instances.front().kind, game.number("O_CONTROL_DE_BOTONES"));
      EXPECT_EQ(count_kind(room, game.number("O_CONTROL_DE_BOTONES")), 1);
      for (const char* kind : always) EXPECT_EQ(count_kind(room, game.number(kind)), 1) << kind;
      EXPECT_EQ(count_kind(room, level_row(p.n).music_object), practice ? 0 : 1);
      EXPECT_EQ(count_kind(room, game.number("S_PRACTICAS")), practice ? 1 : 0);
      EXPECT_EQ(count_kind(room, kind_number(PageRole::Reward, p.n, p.k)), practice ? 0 : 1);
      EXPECT_EQ(count_kind(room, game.number("O_FINAL_LEVEL")), practice ? 0 : 1);
      EXPECT_EQ(count_kind(room, game.number("GG_PRACTICA")), practice ? 1 : 0);
      EXPECT_EQ(count_kind(room, game.number("O_LOAD_CHECK")), practice ? 1 : 0);
      // Checkpoints may be many, so only their presence is compared: at least one in a practice
      // room, none in a level room.
      EXPECT_EQ(count_kind(room, game.number("O_CHECK_POINT")) > 0, practice)
          << "checkpoints are the practice room's only";
      // The level's own marker was counted above. A total of 1 over all pairs therefore leaves no
      // place for the reward of another level.
      int markers = 0;
      for (const LevelPair& q : level_pairs())
        markers += count_kind(room, kind_number(PageRole::Reward, q.n, q.k));
      EXPECT_EQ(markers, practice ? 0 : 1) << "only its own reward marker";
    }
  }
}

TEST(LevelRooms, SizeApplierCoversTheFormColumnForTheWholeHeight) {
  FrontGame game;
  game.start_in(level_room(1, 0));
  Instance* zone = game.find("O_ZONA_SCALA");
  Instance* ball = game.find("O_BALL");
  ASSERT_TRUE(zone && ball);
  const OrientedBox z = game.engine.box(*zone);
  EXPECT_LE(z.min_y, 0);
  EXPECT_GE(z.max_y, game.engine.room_height());
  // The strict comparisons put x = 250 inside the box rather than on its edge, while the vertical
  // ones let the box end exactly at the top and bottom of the room.
  EXPECT_LT(z.min_x, 250);
  EXPECT_GT(z.max_x, 250);
  EXPECT_TRUE(game.engine.overlaps(*zone, *ball));
  EXPECT_FALSE(game.engine.place_free(*ball, ball->x, ball->y + 1)) << "the ball stands on the floor";
}

// Each level room, left alone, plays its song, is finished by the ball and returns to the menu.
TEST(LevelRooms, EachShortLayoutCanBeFinished) {
  FrontGame game;
  game.start_in(kDifficultyRoom);
  std::vector<std::string> rooms;
  // The designed levels need the player (tests/levels plays them from their recordings).
  for (const LevelPair& p : level_pairs())
    if (!level_layout(game.engine, level_room(p.n, p.k))) rooms.push_back(level_room(p.n, p.k));
  for (const std::string& room : rooms) {
    SCOPED_TRACE(room);
    // Taken before the room is entered, so a restart or error during entry counts as well.
    const std::size_t before = game.log_size();
    game.go(room);
    int f = 0;
    // The limit of 600 frames keeps a level that never ends from hanging the test; the room check
    // below then fails.
    while (game.room() == room && f < 600) {
      game.frames(1);
      ++f;
    }
    EXPECT_EQ(game.room(), "R_MENU_PRINCIPAL");
    EXPECT_EQ(game.events("restart", before).size(), 0u) << "no death on the way";
    EXPECT_EQ(game.events("error", before).size(), 0u);
  }
}

TEST(LevelRooms, MusicObjectPlaysTheLevelsSong) {
  FrontGame game;
  game.start_in(kDifficultyRoom);
  for (const LevelPair& p : level_pairs()) {
    game.go(kDifficultyRoom);  // the front end stops the level songs
    // Marked after the difficulty screen is entered, so sounds played on the way there are not
    // counted as the level's.
    const std::size_t before = game.log_size();
    game.go(level_room(p.n, p.k));
    const auto plays = game.events("sound_play", before);
    ASSERT_EQ(plays.size(), 1u) << level_room(p.n, p.k);
    EXPECT_EQ(plays[0]["sound"], level_row(p.n).song);
    // The log entry shows that the song was started; this shows that it is still playing once the
    // room has been entered.
    EXPECT_TRUE(game.engine.sound_playing(level_sound(p.n)));
  }
}

// The kinds that step from page to page or lead back from one.
const char* const kPagingKinds[] = {"S_NEXT_0", "O_BACK_0", "P_BACK_EASY", "O_BACK_1",
                                    "O_BACK_2", "O_BACK_3", "O_ATRAS_DIFICULTADES"};

// Going to the first room would give the game its defaults again over the saved progress, so no
// paging or back button may lead there, nor out of its difficulty's pages.
TEST(RoomOrder, PagingAndBackButtonsStayAmongTheirPagesOrTheDifficultyScreen) {
  FrontGame game;
  game.start_in(kDifficultyRoom);
  int walked = 0;
  for (int k = 0; k < kDifficultyCount; ++k) {
    // Built anew for each difficulty, so a button that leads to a page of another difficulty
    // fails.
    std::set<std::string> allowed{"R_DIFICULTADES"};
    for (int n = 1; n <= kLevelCount; ++n)
      if (role_exists(PageRole::Play, n, k)) allowed.insert(page_room(n, k));
    for (int n = 1; n <= kLevelCount; ++n) {
      if (!role_exists(PageRole::Play, n, k)) continue;
      const std::string page = page_room(n, k);
      game.go(page);
      // Holds kind numbers rather than instance pointers, because the loop below enters the page
      // again before every click.
      std::vector<int> buttons;
      for (const char* kind : kPagingKinds)
        for (Instance* inst : game.engine.instances(game.number(kind))) buttons.push_back(inst->kind);
      EXPECT_FALSE(buttons.empty()) << page << " has no way out";
      for (int kind : buttons) {
        game.go(page);
        const std::string name = game.engine.kind(kind).name;
        game.click(name);
        EXPECT_NE(game.engine.current_room(), 0) << name << " on " << page;
        EXPECT_NE(game.room(), page) << name << " on " << page << " leads nowhere";
        EXPECT_TRUE(allowed.count(game.room())) << name << " on " << page << " leads to " << game.room();
        ++walked;
      }
    }
  }
  // Two buttons a page on average, so at least 88 clicks. It is a floor for the total; the check
  // for an empty list covers each page by itself.
  EXPECT_GE(walked, 44 * 2);
}

TEST(RoomOrder, EveryOtherScreenHasAWayBack) {
  FrontGame game;
  game.start_in(kDifficultyRoom);
  const char* back_kinds[] = {"O_ATRAS_MENU_PRINCIPAL", "O_ATRAS_TIENDA", "O_ATRAS_PROMOS_PRINCIPAL",
                              "O_PROMOS_QXS"};
  for (const char* screen : {"R_EDITAR_ICONO", "R_TIENDA", "R_INFO_COMPRADO", "R_LOGROS",
                             "R_PROMO_QX_3", "R_PROMOS", "O_PROMOS_MIRVALO", "OP_PROMO_VASKORI",
                             "R_PROMO_AGRADECIMIENTOS", "R_QX_CUSTOMS", "R_QX_0_5", "R_YQXS"}) {
    game.go(screen);
    Instance* back = nullptr;
    // Takes the first kind in the list that the screen holds; once one is found the others are not
    // looked up.
    for (const char* kind : back_kinds)
      if (!back) back = game.find(kind);
    ASSERT_NE(back, nullptr) << screen;
    game.click(*back);
    EXPECT_NE(game.room(), screen);
    EXPECT_GT(game.engine.current_room(), 0);
  }
}

}  // namespace
}  // namespace ritmo::test
