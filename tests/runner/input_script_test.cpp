// The runner's input file: its lines, its errors, and when each event reaches the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/input_script.h"

namespace ritmo {
namespace {

using ::testing::HasSubstr;
using Type = ScriptEvent::Type;

// Follows input scripts from text to game: parse() turns lines into events ordered by frame,
// take_answer() hands out the yes and no answers, and feed() passes pointer and key events to an
// engine. Taking an answer uses it up, so the order of those calls matters. feed() has to run
// before the step of the same frame.
TEST(InputScript, ReadsEventsCommentsAndBlankLinesInFrameOrder) {
  std::string error;
  // The frames stand as 5, 2, 2, 0, 7, 3 and must come out as 0, 2, 2, 3, 5, 7. Windows line ends,
  // extra spaces, a trailing comment and a last line without a newline must not disturb the
  // reading.
  auto script = InputScript::parse(
      "# a run\r\n"
      "5 up\r\n"
      "\n"
      "  2   down   # pressed\n"
      "2 move -1.5 300\n"
      "0 key 27\n"
      "7 answer yes\n"
      "3 answer no",
      error);
  ASSERT_TRUE(script) << error;
  const auto& e = script->events();
  ASSERT_EQ(e.size(), 6u);
  // By frame, and in file order within a frame.
  EXPECT_EQ(e[0].frame, 0);
  EXPECT_EQ(e[0].type, Type::Key);
  EXPECT_EQ(e[0].code, 27);
  // Both events of frame 2 have the same sort key, so the sort must be stable to keep down before
  // move.
  EXPECT_EQ(e[1].type, Type::Down);
  EXPECT_EQ(e[2].type, Type::Move);
  EXPECT_EQ(e[2].x, -1.5);
  EXPECT_EQ(e[2].y, 300);
  EXPECT_EQ(e[3].type, Type::Answer);
  EXPECT_FALSE(e[3].yes);
  EXPECT_EQ(e[4].type, Type::Up);
  EXPECT_EQ(e[5].frame, 7);
  EXPECT_TRUE(e[5].yes);
}

TEST(InputScript, BadLinesNameTheLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"1 down\nx down", "line 2: frame \"x\" must be a whole number"},
      {"-1 down", "line 1: frame \"-1\""},
      {"1.5 down", "line 1: frame \"1.5\""},
      {"\n\n4", "line 3: missing event"},
      {"1 press", "line 1: unknown event \"press\""},
      {"1 down now", "line 1: expected \"FRAME down\""},
      {"1 move 3", "line 1: expected \"FRAME move X Y\""},
      {"1 move 3 y", "line 1: move needs two numbers"},
      {"1 move nan 2", "line 1: move needs two numbers"},
      {"1 move 1e999 2", "line 1: move needs two numbers"},
      {"1 key", "line 1: expected \"FRAME key CODE\""},
      {"1 key esc", "line 1: key needs a key code"},
      {"1 key -8", "line 1: key needs a key code"},
      {"1 answer maybe", "line 1: answer must be yes or no"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(InputScript::parse(c.text, error));
    EXPECT_THAT(error, HasSubstr(c.message));
  }
  std::string error;
  EXPECT_FALSE(InputScript::load("/nonexistent/input.txt", error));
  EXPECT_THAT(error, HasSubstr("/nonexistent/input.txt: cannot read the input file"));
}

TEST(InputScript, AnswersGoToTheQuestionsAskedAtOrAfterTheirFrame) {
  std::string error;
  // An unused answer does not expire: the question at frame 9 first gets the no left over from
  // frame 3, and then frame 5's yes. The early question at frame 2 uses up nothing.
  auto script = InputScript::parse("3 answer yes\n3 answer no\n5 answer yes\n", error);
  ASSERT_TRUE(script) << error;
  EXPECT_FALSE(script->take_answer(2));  // nothing scripted yet: no
  EXPECT_TRUE(script->take_answer(4));   // frame 3's first answer
  EXPECT_FALSE(script->take_answer(9));  // frame 3's second answer
  EXPECT_TRUE(script->take_answer(9));   // frame 5's
  EXPECT_FALSE(script->take_answer(9));  // all used: the default
}

TEST(InputScript, FeedsEachEventInItsFrame) {
  Engine engine;
  std::vector<std::string> seen;
  Kind& k = engine.define_kind(1, "O_LISTENER");
  k.button_pressed = [&](Engine& e, Instance&) {
    seen.push_back("pressed " + std::to_string(e.frame()) + " at " +
                   std::to_string(static_cast<int>(e.pointer_x())) + "," +
                   std::to_string(static_cast<int>(e.pointer_y())));
  };
  k.button_released = [&](Engine& e, Instance&) { seen.push_back("released " + std::to_string(e.frame())); };
  k.key_released[46] = [&](Engine& e, Instance&) { seen.push_back("key " + std::to_string(e.frame())); };
  RoomDef room;
  room.name = "R_IN";
  // One listener instance, so each event is logged once.
  room.instances.push_back({1, 0, 0});
  engine.add_room(room);
  engine.start(0);

  std::string error;
  auto script = InputScript::parse("1 move 40 50\n1 down\n3 up\n4 key 46\n", error);
  ASSERT_TRUE(script) << error;
  std::vector<bool> held;
  for (std::int64_t f = 0; f < 6; ++f) {
    // Feeding before the step lets frame f's events be handled in step f; the other way round they
    // would come a frame late. Within frame 1 the move precedes the press, which therefore sees
    // 40,50.
    script->feed(engine, f);
    engine.step_frame();
    held.push_back(engine.pointer_held());
  }
  EXPECT_THAT(seen, ::testing::ElementsAre("pressed 1 at 40,50", "released 3", "key 4"));
  // Sampled after each step: down in frame 1 and up in frame 3 leave the pointer held after frames
  // 1 and 2.
  EXPECT_THAT(held, ::testing::ElementsAre(false, true, true, false, false, false));
}

}  // namespace
}  // namespace ritmo
