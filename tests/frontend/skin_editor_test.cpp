/*
 * Drives the icon editor, where a press on an icon steps one player slot through its looks and
 * restarts the room. The kIcons table ties each icon to its slot and to the sprites for values 1
 * and 3, and most tests walk it. They write slots directly or press icons, then read the result
 * from the game state and from the sprites of the icons. As a press restarts the room, icons are
 * found again by kind each time instead of being kept as pointers.
 */
#include <limits>

#include "front_game.h"
#include "frontend/room_names.h"

namespace ritmo::test {
namespace {

struct IconCase {
  const char* icon;
  int slot;
  const char* first_look;
  const char* third_look;
};

// Which slot each icon moves and which looks it shows: the wave form's first look has no number.
constexpr IconCase kIcons[] = {
    {"O_ICONO_01", 2, "S_PLAYER_01_1", "S_PLAYER_01_3"},
    {"O_ICONO_02", 3, "S_PLAYER_02_1", "S_PLAYER_02_3"},
    {"O_ICONO_03", 4, "S_PLAYER_03_1", "S_PLAYER_03_3"},
    {"O_ICONO_04", 14, "S_PLAYER_04_1", "S_PLAYER_04_3"},
    {"O_ICONO_05", 8, "S_PLAYER_05_1", "S_PLAYER_05_3"},
    {"O_ICONO_06", 11, "S_PLAYER_06_1", "S_PLAYER_06_3"},
    {"O_ICONO_07", 13, "S_PLAYER_07_1", "S_PLAYER_07_3"},
    {"O_ICONO_08", 1, "S_BALL_1", "S_BALL_3"},
    {"O_ICONO_09", 5, "S_ROBOT_1", "S_ROBOT_3"},
    {"O_ICONO_10", 7, "S_UFO_1", "S_UFO_3"},
    {"O_ICONO_11", 10, "S_NAVE_1", "S_NAVE_3"},
    {"O_ICONO_12", 6, "S_BALL_GRAVITY_1", "S_BALL_GRAVITY_3"},
    {"O_ICONO_13", 9, "S_WAVE", "S_WAVE_3"},
    {"O_ICONO_14", 12, "S_SPIDER_1", "S_SPIDER_3"},
    {"O_ICONO_15", 15, "S_PLAYER_08_X1", "S_PLAYER_08_X3"},
};

struct SkinEditor : ::testing::Test {
  void SetUp() override { game.start_in(kSkinEditorRoom); }

  // A missing icon gives "(none)", so the comparison in the caller fails with a readable name
  // instead of a null dereference.
  std::string sprite_of(const std::string& kind) {
    Instance* inst = game.find(kind);
    return inst ? game.engine.sprite(inst->sprite).name : "(none)";
  }

  void press_and_release(const std::string& kind) {
    game.press(*game.find(kind));
    game.release();
  }

  // Every decoration stands on an icon, one on each.
  void expect_one_decoration_per_icon() {
    const auto decorations = game.engine.instances(game.number("O_ADORNO_ICONO"));
    // The total and the count per icon work together: one decoration on each icon could still
    // leave strays elsewhere, and the total rules those out.
    EXPECT_EQ(decorations.size(), std::size(kIcons));
    for (const IconCase& c : kIcons) {
      const Instance* icon = game.find(c.icon);
      int on_it = 0;
      // Positions must be exactly equal, so a decoration one pixel off counts for no icon.
      for (const Instance* d : decorations) on_it += d->x == icon->x && d->y == icon->y;
      EXPECT_EQ(on_it, 1) << c.icon;
    }
  }

  FrontGame game;
};

TEST_F(SkinEditor, EachIconShowsItsSlotsLook) {
  for (const IconCase& c : kIcons) EXPECT_EQ(sprite_of(c.icon), c.first_look) << c.icon;
  // All slots are set before the room is entered again, so one entry has to show every third look
  // at once.
  for (const IconCase& c : kIcons) game.state().player[c.slot] = 3;
  game.go(kSkinEditorRoom);
  for (const IconCase& c : kIcons) EXPECT_EQ(sprite_of(c.icon), c.third_look) << c.icon;
  expect_one_decoration_per_icon();
}

TEST_F(SkinEditor, PressesCycleOneSlotThroughFiveLooksAndRestartTheRoom) {
  for (const IconCase& c : kIcons) {
    SCOPED_TRACE(c.icon);
    const auto before = game.state().player;
    // Starting at 1, five presses give 2, 3, 4, 5 and then 1 again, which is why the first look
    // and the old slot values are expected after the loop.
    const int expected[] = {2, 3, 4, 5, 1};
    for (int look : expected) {
      const std::size_t from = game.log_size();
      game.press(*game.find(c.icon));
      EXPECT_EQ(game.state().player[c.slot], look);
      // Exactly one restart, counted before the release, so it belongs to the press.
      EXPECT_EQ(game.events("restart", from).size(), 1u);
      game.release();
      EXPECT_EQ(game.state().player[c.slot], look) << "the release does nothing";
    }
    EXPECT_EQ(sprite_of(c.icon), c.first_look);
    for (int slot = 1; slot <= 15; ++slot) EXPECT_EQ(game.state().player[slot], before[slot]) << slot;

    // One press changes only its own slot; every other icon shows what it showed.
    game.press(*game.find(c.icon));
    game.release();
    for (const IconCase& other : kIcons) {
      // The pressed icon is left out because its slot now holds 2, while the others must still
      // hold 1.
      if (other.slot == c.slot) continue;
      EXPECT_EQ(game.state().player[other.slot], 1) << other.icon;
      EXPECT_EQ(sprite_of(other.icon), other.first_look) << other.icon;
    }
    expect_one_decoration_per_icon();  // the restart took the old ones away
    // Puts the slot back to 1, since the next icon's pass expects every slot to begin at its first
    // look.
    game.state().player[c.slot] = 1;
    game.go(kSkinEditorRoom);
  }
  // No start mark is given, so these cover the whole log of the test, including all presses and
  // restarts.
  EXPECT_TRUE(game.events("save").empty());
  EXPECT_TRUE(game.events("ad_load").empty());
  EXPECT_TRUE(game.events("ad_show").empty());
}

TEST_F(SkinEditor, SlotOutsideTheLooksKeepsTheIconsOwnPictureAndThePressGivesTheFirstLook) {
  // 0 and 6 lie right next to the valid range of 1 to 5. The largest int is there because adding
  // one to it would overflow, so a press has to check the range before it steps.
  const int values[] = {0, 6, 9, -4, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  const SpriteId own = game.engine.kind(game.number("O_ICONO_02")).sprite;
  for (int value : values) {
    SCOPED_TRACE(value);
    game.state().player[3] = value;
    game.go(kSkinEditorRoom);
    EXPECT_EQ(game.find("O_ICONO_02")->sprite, own);
    // The neighbouring icon shows that a bad value in one slot leaves the look of another alone.
    EXPECT_EQ(sprite_of("O_ICONO_01"), "S_PLAYER_01_1");
    press_and_release("O_ICONO_02");
    // A step of one would turn 6 into 7 and -4 into -3; a value outside the range goes to 1
    // instead.
    EXPECT_EQ(game.state().player[3], 1);
    EXPECT_EQ(sprite_of("O_ICONO_02"), "S_PLAYER_02_1");
  }
}

TEST_F(SkinEditor, TheRobotsIconChangesTheLookOfBothRobots) {
  press_and_release("O_ICONO_09");
  ASSERT_EQ(game.state().player[5], 2);
  game.go(kDifficultyRoom);
  // The robots are created by hand in another room, so their looks can only come from slot 5 in
  // the game state, not from anything in the editor room.
  Instance& robot = game.engine.create(game.number("O_ROBOT"), 300, 100);
  Instance& flying = game.engine.create(game.number("O_ROBOT_VUELA"), 600, 100);
  game.frames(8);  // both choose their look at the end of an animation
  EXPECT_EQ(game.engine.sprite(robot.sprite).name, "S_ROBOT_2");
  EXPECT_EQ(game.engine.sprite(flying.sprite).name, "S_ROBOT_VUELA_2");
}

}  // namespace
}  // namespace ritmo::test
