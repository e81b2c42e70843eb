// Room files: what the loader reads from hand-written and Tiled-written files, and the message
// each kind of bad data gives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../support/scratch_dir.h"
#include "platform/engine.h"
#include "platform/room_loader.h"

namespace ritmo {
namespace {

using ::testing::HasSubstr;

// Checks the room loader from two sides: fixture files that must come out as exact RoomDef values,
// and small JSON texts built here that must fail with a given message. props() writes map
// properties, room_text() wraps properties and objects into a map, and simple_room() makes a valid
// empty room of a chosen name. These texts go straight to parse_room, or into a scratch folder for
// load_rooms where the room list matters. The engine supplies the known kinds and is never
// started.
const std::filesystem::path kFixtures = std::filesystem::path(RITMO_TEST_DIR) / "fixtures";
constexpr int kMark = 1, kBox = 2;

struct RoomLoaderTest : ::testing::Test {
  // The loader turns kind names into these numbers, so both kinds must be defined before a room is
  // read; a name not defined here, such as O_NOPE, is an error.
  RoomLoaderTest() {
    engine.define_kind(kMark, "O_MARK");
    engine.define_kind(kBox, "O_BOX");
  }
  Engine engine;
};

TEST_F(RoomLoaderTest, ReadsTheListedRoomsInOrder) {
  std::string error;
  auto rooms = load_rooms(engine, kFixtures, error);
  ASSERT_TRUE(rooms) << error;
  ASSERT_EQ(rooms->size(), 3u);
  EXPECT_EQ((*rooms)[0].name, "R_FIRST");
  EXPECT_EQ((*rooms)[1].name, "R_TILED");
  EXPECT_EQ((*rooms)[2].name, "R_LAST");

  const RoomDef& first = (*rooms)[0];
  EXPECT_EQ(first.width, 1200);
  EXPECT_EQ(first.height, 600);
  // No view properties: the standard view.
  EXPECT_EQ(first.view.x, 0);
  // The standard view is 960 by 540 whatever the room measures; this room is 1200 by 600.
  EXPECT_EQ(first.view.width, 960);
  EXPECT_EQ(first.view.height, 540);
  EXPECT_EQ(first.view.angle, 0);
  ASSERT_EQ(first.instances.size(), 3u);
  EXPECT_EQ(first.instances[0].kind, kMark);
  EXPECT_EQ(first.instances[1].kind, kBox);
  // Fractions and negative coordinates must come through unrounded and unclamped.
  EXPECT_EQ(first.instances[1].x, 30.5);
  EXPECT_EQ(first.instances[1].y, -40);
  EXPECT_EQ(first.instances[1].image_xscale, 2);
  EXPECT_EQ(first.instances[1].image_yscale, 1);
  EXPECT_EQ(first.instances[2].x, 50);
}

TEST_F(RoomLoaderTest, ReadsAFileWrittenByTiled) {
  // Tiled's own fields, other layer types, `class` in place of `type`, extra properties.
  std::string error;
  // Reads a single file by its path, without going through rooms.json.
  auto room = load_room_file(engine, kFixtures / "R_TILED.json", error);
  ASSERT_TRUE(room) << error;
  EXPECT_EQ(room->name, "R_TILED");
  EXPECT_EQ(room->width, 1920);  // the map property, not Tiled's width in tiles
  EXPECT_EQ(room->height, 540);
  EXPECT_EQ(room->view.x, -12.5);
  EXPECT_EQ(room->view.y, 30);
  EXPECT_EQ(room->view.width, 480);
  EXPECT_EQ(room->view.height, 270);
  EXPECT_EQ(room->view.angle, 15);
  ASSERT_EQ(room->instances.size(), 2u);
  // File order is creation order, whatever Tiled's ids say.
  EXPECT_EQ(room->instances[0].kind, kBox);
  EXPECT_EQ(room->instances[0].x, 120);  // the position as written, not a corner moved
  EXPECT_EQ(room->instances[0].y, 420);
  EXPECT_EQ(room->instances[1].kind, kMark);
  EXPECT_EQ(room->instances[1].image_angle, 90);
  EXPECT_EQ(room->instances[1].image_xscale, 0.5);
  EXPECT_EQ(room->instances[1].image_yscale, -1.5);
}

// A room file whose map properties and objects are given as JSON fragments.
std::string room_text(const std::string& properties, const std::string& objects) {
  // The fragments are pasted in as they are, so callers write the commas between entries
  // themselves. Empty objects give an object layer with nothing in it, which is a valid room.
  return R"({"properties": [)" + properties + R"(], "layers": [{"type": "objectgroup", "objects": [)" +
         objects + "]}]}";
}

// The map properties of room R_X, with `extra` after them.
std::string props(const std::string& extra = "", const std::string& width = "960",
                  const std::string& height = "540") {
  // width and height are JSON text, not numbers, so a caller can pass a quoted "960" or 960.5 to
  // get a wrong type or a fraction. A non-empty extra has to begin with its own comma.
  return R"({"name": "room", "value": "R_X"}, {"name": "width", "value": )" + width +
         R"(}, {"name": "height", "value": )" + height + "}" + extra;
}

// message is a part of the expected error, not the whole of it; the file name in front is checked
// separately for every case.
struct BadRoom {
  const char* label;
  std::string text;
  const char* message;
};

TEST_F(RoomLoaderTest, BadRoomFilesNameTheFileAndTheObject) {
  // Each of these two strings leaves out one required property and keeps the others good, so the
  // missing one is what gets reported. no_room also serves the case of a room name with a path,
  // which puts a bad name in front of it.
  const std::string no_room = R"({"name": "width", "value": 960}, {"name": "height", "value": 540})";
  const std::string no_width = R"({"name": "room", "value": "R_X"}, {"name": "height", "value": 540})";
  // Some cases turn on which check speaks first. 1e999 is too large for a double and is reported
  // as malformed JSON, while 1e12 can be read and fails the range check, printed as 1000000000000.
  // Objects are counted from 0, so O_NOPE after a good O_MARK is object 1; the id and the kind are
  // added in brackets where the file gives them.
  const BadRoom cases[] = {
      {"malformed JSON", R"({"layers": [)", "malformed JSON"},
      {"not a map", "[1, 2]", "is not a Tiled map"},
      {"missing room", room_text(no_room, ""), "missing map property room"},
      {"room name with a path", room_text(R"({"name": "room", "value": "../x"},)" + no_room, ""),
       "map property room must be a name"},
      {"missing width", room_text(no_width, ""), "map property width is missing"},
      {"width not a number", room_text(props("", "\"960\""), ""), "map property width must be a number"},
      {"width not whole", room_text(props("", "960.5"), ""), "width must be a whole number, not 960.5"},
      {"height zero", room_text(props("", "960", "0"), ""), "map property height 0 is out of range"},
      {"property twice", room_text(props(R"(, {"name": "width", "value": 480})"), ""),
       "map property width is given twice"},
      {"view number overflows", room_text(props(R"(, {"name": "view_x", "value": 1e999})"), ""),
       "malformed JSON"},
      {"view width negative", room_text(props(R"(, {"name": "view_width", "value": -5})"), ""),
       "view_width -5 is out of range 1..10000000"},
      {"properties not an array", R"({"properties": {"room": "R_X"}, "layers": []})",
       "properties must be an array"},
      {"no layers", R"({"properties": [)" + props() + "]}", "missing layers"},
      {"no object layer", R"({"properties": [)" + props() + R"(], "layers": [{"type": "tilelayer"}]})",
       "has no object layer"},
      {"two object layers",
       R"({"properties": [)" + props() +
           R"(], "layers": [{"type": "objectgroup", "objects": []}, {"type": "objectgroup", "objects": []}]})",
       "more than one object layer"},
      {"unknown kind", room_text(props(), R"({"type": "O_MARK", "x": 0, "y": 0},
                                               {"id": 7, "type": "O_NOPE", "x": 0, "y": 0})"),
       "object 1 (id 7, O_NOPE): unknown kind O_NOPE"},
      {"object without kind", room_text(props(), R"({"id": 2, "x": 0, "y": 0})"),
       "object 0 (id 2): has no kind"},
      {"object without x", room_text(props(), R"({"type": "O_BOX", "y": 0})"),
       "object 0 (O_BOX): x is missing"},
      {"object far away", room_text(props(), R"({"type": "O_BOX", "x": 1e12, "y": 0})"),
       "object 0 (O_BOX): x 1000000000000 is out of range"},
      {"scale not a number",
       room_text(props(), R"({"type": "O_BOX", "x": 0, "y": 0,
                                "properties": [{"name": "image_xscale", "value": "big"}]})"),
       "object 0 (O_BOX): image_xscale must be a number"},
      {"object not an object", room_text(props(), "42"), "object 0: is not a JSON object"},
  };
  for (const BadRoom& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh string for each case, so that a message left from the case before cannot satisfy the
    // checks.
    std::string error;
    // The text is handed over directly; the path is there to be named in the message.
    EXPECT_FALSE(parse_room(engine, c.text, "rooms/R_X.json", error));
    EXPECT_THAT(error, HasSubstr("rooms/R_X.json: "));
    EXPECT_THAT(error, HasSubstr(c.message));
  }
}

// Writes its own properties because props() always names the room R_X, and the list tests need the
// room's name to agree, or disagree, with its file and its list entry.
std::string simple_room(const std::string& name) {
  return room_text(R"({"name": "room", "value": ")" + name +
                       R"("}, {"name": "width", "value": 960}, {"name": "height", "value": 540})",
                   "");
}

// A file that is not in files does not exist in the folder, which is how the cases without a room
// list or without a room's file are made.
struct BadList {
  const char* label;
  std::vector<std::pair<std::string, std::string>> files;  // name, contents
  const char* message;
};

TEST_F(RoomLoaderTest, BadRoomListsNameTheFile) {
  // An empty list is an error, not a game without rooms. Entries are counted from 0, so the 3 in
  // ["R_A", 3] is entry 1. In the case of another room's file, R_A.json is a good room by itself
  // and fails because the name inside it, R_B, differs from the listed one.
  const BadList cases[] = {
      {"no rooms.json", {{"R_A.json", simple_room("R_A")}}, "rooms.json: cannot read the room list"},
      {"malformed rooms.json", {{"rooms.json", "[\"R_A\""}}, "rooms.json: malformed JSON"},
      {"empty list", {{"rooms.json", "[]"}}, "rooms.json: must be a JSON array of room names"},
      {"not a list", {{"rooms.json", R"({"rooms": ["R_A"]})"}}, "must be a JSON array"},
      {"entry not a name", {{"rooms.json", R"(["R_A", 3])"}, {"R_A.json", simple_room("R_A")}},
       "rooms.json: entry 1 must be a room name"},
      {"path in a name", {{"rooms.json", R"(["../R_A"])"}}, "rooms.json: entry 0 must be a room name"},
      {"duplicate room",
       {{"rooms.json", R"(["R_A", "R_B", "R_A"])"},
        {"R_A.json", simple_room("R_A")},
        {"R_B.json", simple_room("R_B")}},
       "rooms.json: room R_A is listed twice"},
      {"room without a file", {{"rooms.json", R"(["R_A", "R_B"])"}, {"R_A.json", simple_room("R_A")}},
       "R_B.json: cannot read the room file"},
      {"file of another room", {{"rooms.json", R"(["R_A"])"}, {"R_A.json", simple_room("R_B")}},
       "R_A.json: holds room R_B but rooms.json lists it as R_A"},
      {"bad room file", {{"rooms.json", R"(["R_A"])"}, {"R_A.json", "{"}}, "R_A.json: malformed JSON"},
      // The files are read side by side; the first bad one in the list's order is told.
      {"several bad files",
       {{"rooms.json", R"(["R_A", "R_B", "R_C", "R_D"])"},
        {"R_A.json", simple_room("R_A")},
        {"R_B.json", simple_room("R_X")},
        {"R_C.json", "{"},
        {"R_D.json", "{"}},
       "R_B.json: holds room R_X but rooms.json lists it as R_B"},
  };
  for (const BadList& c : cases) {
    SCOPED_TRACE(c.label);
    // A new folder for each case: an R_A.json left from one case would otherwise be found by the
    // next.
    test::ScratchDir dir;
    for (const auto& [name, text] : c.files) dir.write(name, text);
    std::string error;
    EXPECT_FALSE(load_rooms(engine, dir.path(), error));
    EXPECT_THAT(error, HasSubstr(c.message));
  }
}

// place_room returns the index where the room ended up. R_B is already at index 1, so it is
// overwritten there and the order of the rooms stays. R_D is unknown, so it goes to the end: index
// 3, the old size, and the list grows to 4.
TEST(PlaceRoom, ReplacesTheRoomOfTheSameNameInItsPlace) {
  std::vector<RoomDef> rooms(3);
  rooms[0].name = "R_A";
  rooms[1].name = "R_B";
  rooms[2].name = "R_C";
  RoomDef b;
  b.name = "R_B";
  // A width the existing R_B does not have, to show that its contents were replaced and not just
  // its name matched.
  b.width = 1234;
  EXPECT_EQ(place_room(rooms, b), 1u);
  EXPECT_EQ(rooms[1].width, 1234);
  RoomDef d;
  d.name = "R_D";
  EXPECT_EQ(place_room(rooms, d), 3u);
  EXPECT_EQ(rooms.size(), 4u);
}

}  // namespace
}  // namespace ritmo
