// Loaded rooms in the engine: the room order, and what entering a room does with a room's data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/room_loader.h"

namespace ritmo {
namespace {

using ::testing::ElementsAre;

// Runs an engine on the fixture rooms with two kinds whose handlers append lines to events, so
// that the order and number of handler calls can be compared as text. The constructor defines the
// kinds before loading, since a room that names an undefined kind is refused, and then adds the
// rooms in list order. The tests start at room 0, ask for a room change, step one frame and then
// look at the room, its instances and its view.
const std::filesystem::path kFixtures = std::filesystem::path(RITMO_TEST_DIR) / "fixtures";
constexpr int kMark = 1, kBox = 2;

struct RoomEntryTest : ::testing::Test {
  RoomEntryTest() {
    for (auto [number, name] : {std::pair{kMark, "O_MARK"}, std::pair{kBox, "O_BOX"}}) {
      Kind& k = engine.define_kind(number, name);
      const std::string label = name;
      // label is captured by copy because the handlers run after this iteration's string is gone.
      // The cast drops the fraction of x, so the box at 30.5 is logged as 30.
      k.create = [this, label](Engine&, Instance& self) {
        events.push_back("create " + label + " " + std::to_string(static_cast<int>(self.x)));
      };
      k.room_start = [this, label](Engine& e, Instance&) {
        events.push_back("room_start " + label + " in " + e.room_name());
      };
      k.destroy = [this, label](Engine&, Instance&) { events.push_back("destroy " + label); };
    }
    // R_FIRST holds a single O_BOX, so this handler should add one game_start line to the log.
    engine.kind(kBox).game_start = [this](Engine&, Instance&) { events.push_back("game_start"); };
    std::string error;
    auto rooms = load_rooms(engine, kFixtures, error);
    // The ASSERT macros return from the function and cannot be used in a constructor, so the if
    // below keeps a failed load from being dereferenced.
    EXPECT_TRUE(rooms) << error;
    if (rooms)
      for (RoomDef& r : *rooms) engine.add_room(std::move(r));
  }

  // Keeps the order of engine.instances(), so comparing with ElementsAre checks the order as well
  // as the kinds.
  std::vector<std::string> kinds_in_room() {
    std::vector<std::string> names;
    for (Instance* i : engine.instances()) names.push_back(engine.kind_of(*i).name);
    return names;
  }

  Engine engine;
  std::vector<std::string> events;
};

TEST_F(RoomEntryTest, TheFirstRoomIsCreatedInFileOrderThenStarted) {
  engine.start(0);
  EXPECT_EQ(engine.room_name(), "R_FIRST");
  EXPECT_EQ(engine.room_width(), 1200);
  EXPECT_EQ(engine.room_height(), 600);
  // The creations are pinned in order. The four wildcards stand for three room starts and one game
  // start, whose order is left open.
  EXPECT_THAT(events, ElementsAre("create O_MARK 10", "create O_BOX 30", "create O_MARK 50",
                                  ::testing::_, ::testing::_, ::testing::_, ::testing::_));
  // Every room-start handler once, after the creations; the game-start handler once.
  std::vector<std::string> rest(events.begin() + 3, events.end());
  EXPECT_THAT(rest, ::testing::UnorderedElementsAre(
                        "room_start O_MARK in R_FIRST", "room_start O_BOX in R_FIRST",
                        "room_start O_MARK in R_FIRST", "game_start"));
  const Instance* box = engine.first(kBox);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->image_xscale, 2);
}

TEST_F(RoomEntryTest, TransitionsFollowTheRoomOrderAndTakeEachRoomsView) {
  engine.start(0);
  events.clear();

  engine.room_next();
  engine.step_frame();
  EXPECT_EQ(engine.room_name(), "R_TILED");
  // Leaving a room runs no destruction handlers; the game start does not come again.
  EXPECT_THAT(events, ElementsAre("create O_BOX 120", "create O_MARK 240", ::testing::_, ::testing::_));
  // Two creations and two room starts fill the four places above, so a stray destroy or game_start
  // line would make the list too long.
  EXPECT_THAT(kinds_in_room(), ElementsAre("O_BOX", "O_MARK"));
  const View& v = engine.view();
  EXPECT_EQ(v.x, -12.5);
  EXPECT_EQ(v.y, 30);
  EXPECT_EQ(v.width, 480);
  EXPECT_EQ(v.height, 270);
  EXPECT_EQ(v.angle, 15);
  const Instance* mark = engine.first(kMark);
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->image_angle, 90);
  EXPECT_EQ(mark->image_xscale, 0.5);
  EXPECT_EQ(mark->image_yscale, -1.5);

  engine.room_next();
  engine.step_frame();
  EXPECT_EQ(engine.room_name(), "R_LAST");
  engine.room_next();  // past the end: nothing
  engine.step_frame();
  EXPECT_EQ(engine.room_name(), "R_LAST");
  EXPECT_THAT(kinds_in_room(), ElementsAre("O_BOX"));

  engine.goto_room("R_FIRST");
  engine.step_frame();
  EXPECT_EQ(engine.room_name(), "R_FIRST");
  engine.room_previous();  // before the start: nothing
  engine.step_frame();
  EXPECT_EQ(engine.room_name(), "R_FIRST");
  // Coming back builds the room's three instances again from its data, in the same order as the
  // first time.
  EXPECT_THAT(kinds_in_room(), ElementsAre("O_MARK", "O_BOX", "O_MARK"));

  // Moves the live view off R_FIRST's own x of 0, so that a restart which kept the old view would
  // show.
  engine.view().x = 500;
  engine.room_restart();
  events.clear();
  engine.step_frame();
  EXPECT_EQ(engine.view().x, 0);  // the room's own view again
  EXPECT_EQ(std::count(events.begin(), events.end(), "game_start"), 0);
  // rfind with position 0 matches at the start of the string alone, which makes it a prefix test
  // for the destroy lines of either kind.
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& e) { return e.rfind("destroy", 0) == 0; }),
            0);
  EXPECT_THAT(kinds_in_room(), ElementsAre("O_MARK", "O_BOX", "O_MARK"));
}

}  // namespace
}  // namespace ritmo
