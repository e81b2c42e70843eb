/*
 * Runs the game from its first room and from the main menu, and checks first and later starts, the
 * saves, the buttons and the menu music. On a first run the splash leads to the menu, whose title
 * writes the save; a later run with the same slots loads into the menu at once. A nonzero
 * gamefinal[1] replaces MENU by MEGALOVANIA and turns the achievements button. Two games that
 * share a MemorySlots stand for two runs, and the event log tells how often a sound was started,
 * which a look at what is playing cannot.
 */
#include "assets/sounds.h"
#include "front_game.h"
#include "frontend/room_names.h"

namespace ritmo::test {
namespace {

constexpr const char* kMenu = "R_MENU_PRINCIPAL";

// Runs a first game until it stands in the main menu; returns the frames that took.
int run_to_menu(FrontGame& game, int limit = 300) {
  game.start_game();
  for (int f = 1; f <= limit; ++f) {
    game.frames(1);
    if (game.room() == kMenu) return f;
  }
  // This does not stop the caller, which has to check for a result above 0 before it goes on.
  ADD_FAILURE() << "the first run never reached the main menu; it stands in " << game.room();
  return -1;
}

int plays_of(const FrontGame& game, const std::string& sound, std::size_t from = 0) {
  int n = 0;
  // The comparison gives 0 or 1, so this adds up the matching entries.
  for (const auto& e : game.events("sound_play", from)) n += e["sound"] == sound;
  return n;
}

TEST(FirstRun, SplashTriggerLeadsToTheMenuWhichWritesTheSave) {
  FrontGame game;
  game.start_game();
  EXPECT_EQ(game.room(), kFirstRoom);
  ASSERT_NE(game.find("O_YT_TAVLEN"), nullptr);
  ASSERT_NE(game.find("O_CONTROL_DE_VARIABLES"), nullptr);
  // Taken from the sprite, so the test follows the animation's length instead of fixing a number.
  const int splash_frames =
      game.engine.sprite(game.engine.kind(game.number("O_YT_TAVLEN")).sprite).frames;

  // The splash shows for its whole animation; then its trigger meets the controller.
  game.frames(splash_frames - 1);
  EXPECT_EQ(game.room(), kFirstRoom);
  EXPECT_EQ(game.engine.count(game.number("O_TEMBLOR")), 0);
  EXPECT_TRUE(game.slots().slots.empty());

  int more = 0;
  // Bounded at 10 so that a stuck first room still ends the loop; the stricter limit of 3 is
  // checked after it.
  while (game.room() != kMenu && more < 10) {
    game.frames(1);
    ++more;
  }
  EXPECT_EQ(game.room(), kMenu) << "the room after the first room in room order";
  EXPECT_LE(more, 3) << "the trigger meets the controller right after the splash ends";
  ASSERT_EQ(game.engine.room_index(kMenu), 1);

  // The slots start empty, so the one load that is tried finds nothing, and the only save is the
  // one written on reaching the menu.
  const auto loads = game.events("load");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0]["found"], false);
  const auto saves = game.events("save");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0]["slot"], "guardar");
  EXPECT_TRUE(game.slots().slots.count("guardar"));
  EXPECT_EQ(game.events("ad_init").size(), 1u);
}

TEST(LaterRun, LoadsStraightIntoTheMenuWithTheSavedValues) {
  // Declared outside the block so that the slots outlive the first game, whose engine is gone
  // before the second one starts.
  MemorySlots slots;
  {
    FrontGame first(&slots);
    ASSERT_GT(run_to_menu(first), 0);
    // Set after the menu's first save, so only the save on the way back can carry these values
    // over.
    first.state().coins[1] = 77;
    first.state().normal[3] = 1;
    first.state().men[0] = 1;
    first.click("O_INTER_05");
    EXPECT_EQ(first.room(), kDifficultyRoom);
    first.click("O_ATRAS_MENU_PRINCIPAL");  // back to the title's room, which saves
    ASSERT_EQ(first.room(), kMenu);
  }
  FrontGame later(&slots);
  later.start_game();
  // With a save to load, one frame is enough: the splash and its animation are passed over.
  later.frames(1);
  EXPECT_EQ(later.room(), kMenu);
  EXPECT_EQ(later.state().coins[1], 77);
  EXPECT_EQ(later.state().normal[3], 1);
  EXPECT_EQ(later.state().men[0], 1);
  EXPECT_NE(later.find("O_TITULO"), nullptr);
  EXPECT_EQ(later.find("O_YT_TAVLEN"), nullptr);
  EXPECT_EQ(later.events("message").size(), 0u);
}

// A later start loads the saved menu without running its handlers: the song is the first room's,
// started in its first frame, and the loaded menu plays on with it (after the ending, the
// achievements button in the loaded menu turns it into MEGALOVANIA).
TEST(LaterRun, HasItsMenuSongFromItsFirstFrameOn) {
  struct Case {
    int ending;
    const char* song;
    int other;
  };
  // Each case names the song that must end up playing and the one that must not. With an ending of
  // 1, MENU is still the first to start and then gives way.
  for (const Case c : {Case{0, "MENU", SND_MEGALOVANIA}, Case{1, "MEGALOVANIA", SND_MENU}}) {
    SCOPED_TRACE(c.song);
    MemorySlots slots;
    {
      FrontGame first(&slots);
      ASSERT_GT(run_to_menu(first), 0);
      first.state().gamefinal[1] = c.ending;
      first.click("O_INTER_05");
      first.click("O_ATRAS_MENU_PRINCIPAL");  // back to the title's room, which saves
    }
    FrontGame later(&slots);
    later.start_game();
    later.frames(2);
    ASSERT_EQ(later.room(), kMenu);
    const auto plays = later.events("sound_play");
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays[0]["sound"], "MENU");
    EXPECT_EQ(plays[0]["frame"], 0);
    EXPECT_EQ(plays[0]["loop"], true);

    later.frames(150);  // five seconds in the menu
    const int song = later.engine.sound_number(c.song);
    EXPECT_TRUE(later.engine.sound_playing(song));
    EXPECT_FALSE(later.engine.sound_playing(c.other));
    later.click("O_INTER_05");
    // The round trip enters the menu through an ordinary room change, where a second start of the
    // song would show in the count below.
    later.click("O_ATRAS_MENU_PRINCIPAL");
    EXPECT_TRUE(later.engine.sound_playing(song));
    EXPECT_EQ(plays_of(later, c.song), 1) << "started once, never again";
  }
}

TEST(Title, EveryStartOfItsRoomWritesTheSaveAndShowsAnInterstitial) {
  FrontGame game;
  game.start_in(kMenu);
  EXPECT_EQ(game.events("save").size(), 1u);
  EXPECT_EQ(game.state().interLoading, 1);
  // Show first, then the new request.
  EXPECT_EQ(log_sequence(game.engine, {"ad_show", "ad_load"}),
            (std::vector<std::string>{"ad_show", "ad_load"}));

  game.state().coins[1] = 5;
  game.click("O_TIENDA");
  game.click("O_ATRAS_MENU_PRINCIPAL");
  EXPECT_EQ(game.events("save").size(), 2u);

  // Sets apart the click on the title itself, which shows one more interstitial without leaving
  // the room.
  const std::size_t before = game.log_size();
  game.click("O_TITULO");
  EXPECT_EQ(game.events("ad_show", before).size(), 1u);
  EXPECT_EQ(game.room(), kMenu);
}

TEST(MainMenu, ButtonsLeadToTheirRooms) {
  struct Case {
    const char* button;
    const char* room;
  };
  const Case cases[] = {
      {"O_INTER_05", kDifficultyRoom}, {"O_EDIT", kSkinEditorRoom}, {"O_TIENDA", kShopRoom},
      {"O_LOGROS", kAchievementsRoom}, {"O_PROMOS", kPromosRoom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    FrontGame game;
    game.start_in(kMenu);
    game.click(c.button);
    EXPECT_EQ(game.room(), c.room);
    // Every such screen has a way back to the menu.
    Instance* back = game.find("O_ATRAS_MENU_PRINCIPAL");
    ASSERT_NE(back, nullptr);
    game.click(*back);
    EXPECT_EQ(game.room(), kMenu);
  }
}

TEST(MainMenu, PlayShowsTheHintOnlyOnItsFirstUse) {
  FrontGame game;
  game.start_in(kMenu);
  game.click("O_INTER_05");
  auto messages = game.events("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0]["text"], "¿DUDAS? MIRA LOS VIDEOS XD");
  // men[0] remembers that the hint was shown: the first use sets it to 1, and with it set the
  // second click adds no message.
  EXPECT_EQ(game.state().men[0], 1);
  EXPECT_EQ(game.room(), kDifficultyRoom);

  game.click("O_ATRAS_MENU_PRINCIPAL");
  game.click("O_INTER_05");
  EXPECT_EQ(game.events("message").size(), 1u);
  EXPECT_EQ(game.state().men[0], 1);
  EXPECT_EQ(game.room(), kDifficultyRoom);
}

TEST(MainMenu, LinkExitAndScreenButtons) {
  struct Link {
    const char* button;
    const char* setting;
  };
  const Link links[] = {{"O_YOUTUBE", "video_channel_url"},
                        {"O_FACEBOOK", "social_page_url"},
                        {"O_TWITTEER", "social_account_url"}};
  // One game serves all three links, since none of them leaves the menu.
  FrontGame game;
  game.start_in(kMenu);
  for (const Link& l : links) {
    const std::size_t before = game.log_size();
    game.click(l.button);
    const auto opened = game.events("link", before);
    ASSERT_EQ(opened.size(), 1u) << l.button;
    EXPECT_EQ(opened[0]["url"], game.engine.setting(l.setting));
    EXPECT_EQ(opened[0]["url"].get<std::string>().rfind("https://", 0), 0u);
    EXPECT_EQ(game.room(), kMenu);
  }
  EXPECT_EQ(game.events("error").size(), 0u);

  game.click("O_PANTALLA_GRANDE");
  EXPECT_TRUE(game.engine.fullscreen());
  game.click("O_PANTALLA_PEQUE");
  EXPECT_FALSE(game.engine.fullscreen());

  // Pressed by hand further down because click() aims at the centre of the box, and this press has
  // to land in a corner.
  Instance* piece = game.find("O_INTER_FONDO_02");
  ASSERT_NE(piece, nullptr);
  game.engine.input_move_room(piece->x - 300, piece->y - 80);  // a corner of it, clear of the title
  game.engine.input_down();
  game.frames(1);
  game.engine.input_up();
  game.frames(1);
  EXPECT_EQ(piece->image_blend, 0);
  game.frames(5);
  EXPECT_EQ(piece->image_blend, 0) << "it stays black";

  // Comes last because it ends the game.
  game.click("O_SALIR");
  EXPECT_TRUE(game.engine.game_ended());
}

TEST(MainMenu, DecorationsTurnWithoutWrapping) {
  FrontGame game;
  game.start_in(kMenu);
  Instance* epic = game.find("O_EPIC");
  Instance* ring = game.find("O_INTER_03");
  Instance* ok = game.find("O_OK");
  ASSERT_TRUE(epic && ring && ok);
  // The angles work out at 10, 5 and 2 degrees a frame. After 40 frames O_EPIC stands at 400, past
  // a full turn, where a wrapped angle would read 40.
  game.frames(40);
  EXPECT_DOUBLE_EQ(epic->image_angle, 400);
  EXPECT_DOUBLE_EQ(ring->image_angle, 200);
  EXPECT_DOUBLE_EQ(ok->image_angle, 80);
}

// What counts is where the pointer is at the release; the place of the press is not looked at.
// Both halves are needed, since either alone would also fit a button that acts on the press or one
// that wants both over it.
TEST(MainMenu, ReleaseOverAButtonActsWhereverThePressBegan) {
  FrontGame game;
  game.start_in(kMenu);
  Instance* shop = game.find("O_TIENDA");
  ASSERT_NE(shop, nullptr);
  // Pressed over the shop button, released over empty screen: nothing.
  game.press_release(shop->x, shop->y, 480, 360);
  EXPECT_EQ(game.room(), kMenu);
  // Pressed elsewhere, released over it: it acts.
  game.press_release(480, 360, shop->x, shop->y);
  EXPECT_EQ(game.room(), kShopRoom);
}

// ---- menu music ----

TEST(MenuMusic, MenuSongRunsOnFromScreenToScreen) {
  FrontGame game;
  game.start_in(kMenu);
  EXPECT_TRUE(game.engine.sound_playing(SND_MENU));
  ASSERT_EQ(plays_of(game, "MENU"), 1);
  EXPECT_EQ(game.events("sound_play")[0]["loop"], true);
  game.click("O_INTER_05");
  game.click("O_ENTRA_NORMAL");
  game.click("O_ATRAS_DIFICULTADES");
  game.click("O_ATRAS_MENU_PRINCIPAL");
  // Four room changes lie between the start of the song and this count.
  EXPECT_EQ(plays_of(game, "MENU"), 1) << "no restart while it plays";
  EXPECT_TRUE(game.engine.sound_playing(SND_MENU));
}

TEST(MenuMusic, AfterALevelItsSoundsStopAndMenuStartsAgain) {
  FrontGame game;
  game.start_in("R_FORCE_A");
  EXPECT_TRUE(game.engine.sound_playing(4));  // Force
  // Started by hand so that the menu has each of these sounds to deal with when it is entered.
  game.engine.sound_play("DEADTH", false);
  game.engine.sound_play("WINNER", false);
  game.engine.sound_play("PRACTICA", true);
  game.engine.sound_play("MEGALOVANIA", true);
  game.engine.goto_room(kMenu);
  // The menu's song starts in the frame below, after this mark, so the count takes in what
  // entering the menu does and leaves out what came before.
  const std::size_t before = game.log_size();
  game.frames(1);
  // The braces turn the sound constants into int, because the list needs a single element type.
  for (int s : {4, int{SND_DEADTH}, int{SND_WINNER}, int{SND_PRACTICA}})
    EXPECT_FALSE(game.engine.sound_playing(s)) << s;
  EXPECT_TRUE(game.engine.sound_playing(SND_MEGALOVANIA)) << "nothing here stops it";
  EXPECT_TRUE(game.engine.sound_playing(SND_MENU));
  EXPECT_EQ(plays_of(game, "MENU", before), 1);
}

TEST(MenuMusic, AfterTheEndingMegalovaniaLoopsInsteadOfMenu) {
  FrontGame game;
  game.start_in(kDifficultyRoom);  // MENU plays
  ASSERT_TRUE(game.engine.sound_playing(SND_MENU));
  // Set while MENU is playing, so entering the menu has to stop that song as well as start the
  // other.
  game.state().gamefinal[1] = 1;
  game.click("O_ATRAS_MENU_PRINCIPAL");
  EXPECT_FALSE(game.engine.sound_playing(SND_MENU));
  EXPECT_TRUE(game.engine.sound_playing(SND_MEGALOVANIA));
  const auto plays = game.events("sound_play");
  ASSERT_FALSE(plays.empty());
  // MENU's own start is in the log too, so the newest entry is the one to look at.
  EXPECT_EQ(plays.back()["sound"], "MEGALOVANIA");
  EXPECT_EQ(plays.back()["loop"], true);

  // From room to room it runs on, and the achievements button leads to the ending's room.
  game.click("O_TIENDA");
  game.click("O_ATRAS_MENU_PRINCIPAL");
  // Still a single start after a trip to the shop and back.
  EXPECT_EQ(plays_of(game, "MEGALOVANIA"), 1);
  game.frames(1);  // the achievements button's first step
  EXPECT_EQ(game.find("O_LOGROS"), nullptr);
  game.click("O_LOGROS_FINALES");
  EXPECT_EQ(game.room(), kEndingRoom);
  EXPECT_TRUE(game.engine.sound_playing(SND_MEGALOVANIA));
}

TEST(MenuMusic, AchievementsButtonTurnsOnceTheEndingIsReached) {
  FrontGame game;
  game.start_in(kMenu);
  ASSERT_TRUE(game.engine.sound_playing(SND_MENU));
  Instance* button = game.find("O_LOGROS");
  ASSERT_NE(button, nullptr);
  game.frames(3);
  EXPECT_EQ(button->kind, game.number("O_LOGROS")) << "before the ending it stays";

  // 2 instead of 1: having reached the ending more than once must count as well.
  game.state().gamefinal[1] = 2;
  game.frames(1);
  // The instance changes its kind in place, so the pointer found before the change still serves.
  EXPECT_EQ(button->kind, game.number("O_LOGROS_FINALES"));
  EXPECT_FALSE(game.engine.sound_playing(SND_MENU));
  EXPECT_TRUE(game.engine.sound_playing(SND_MEGALOVANIA));
  game.frames(5);
  EXPECT_EQ(plays_of(game, "MEGALOVANIA"), 1) << "kept playing, not restarted";
}

}  // namespace
}  // namespace ritmo::test
