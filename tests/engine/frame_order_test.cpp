// The order of a frame's phases, input events, alarms, animation and the outside-room rule.
#include <map>

#include "engine_fixture.h"

namespace ritmo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class FrameOrder : public EngineTest {};

TEST_F(FrameOrder, HandlersRunInFrameOrderOverTwoFrames) {
  Kind& k = kind(1, strip);
  k.create = [this](Engine&, Instance& self) {
    calls.push_back("create " + std::to_string(self.id));
    self.image_speed = 2;
    if (self.id == 1) self.alarm[0] = 2;
  };
  k.room_start = note("room_start");
  k.game_start = note("game_start");
  k.begin_step = note("begin");
  k.alarm[0] = note("alarm0");
  k.button_held = note("held");
  k.button_pressed = note("pressed");
  k.button_released = note("released");
  k.button_held_over = note("held_over");
  k.button_pressed_over = note("pressed_over");
  k.button_released_over = note("released_over");
  k.key_released[8] = note("key8");
  k.step = note("step");
  k.collision[1] = [this](Engine&, Instance& self, Instance& other) {
    calls.push_back("collision " + std::to_string(self.id) + "/" + std::to_string(other.id));
  };
  k.end_step = note("end");
  k.animation_update = note("update");
  k.animation_end = note("animation_end");
  k.outside_room = note("outside");
  k.draw = note("draw");
  engine.set_drawing(true);
  // 1 and 2 overlap; 3 lies outside the room.
  start_room({{1, 100, 100}, {1, 105, 100}, {1, -100, 100}});
  EXPECT_THAT(calls, ElementsAre("create 1", "create 2", "create 3", "room_start 1", "room_start 2",
                                 "room_start 3", "game_start 1", "game_start 2", "game_start 3"));

  calls.clear();
  engine.input_move_room(102, 102);  // over 1 only
  engine.input_down();
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAreArray({"begin 1", "begin 2", "begin 3", "held 1", "held 2", "held 3",
                                       "pressed 1", "pressed 2", "pressed 3", "held_over 1",
                                       "pressed_over 1", "step 1", "step 2", "step 3",
                                       "collision 1/2", "collision 2/1", "end 1", "end 2", "end 3",
                                       "update 1", "update 2", "update 3", "outside 3", "draw 1",
                                       "draw 2", "draw 3"}));

  calls.clear();
  engine.input_up();
  engine.input_key(8);
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAreArray({"begin 1", "begin 2", "begin 3", "alarm0 1", "released 1",
                                       "released 2", "released 3", "released_over 1", "key8 1",
                                       "key8 2", "key8 3", "step 1", "step 2", "step 3",
                                       "collision 1/2", "collision 2/1", "end 1", "end 2", "end 3",
                                       "update 1", "update 2", "update 3", "animation_end 1",
                                       "animation_end 2", "animation_end 3", "draw 1", "draw 2",
                                       "draw 3"}));
  EXPECT_EQ(engine.frame(), 2);
}

// Each row: what the backend reports before each frame; what the handlers see in each frame.
struct ButtonCase {
  const char* name;
  std::vector<std::string> before_frame;  // "d" down, "u" up, "du" both, "" nothing
  std::vector<std::string> seen;          // per frame: H held, P pressed, R released
};

class ButtonEvents : public EngineTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonEvents, AreEventsOfTheirOwn) {
  const ButtonCase& c = GetParam();
  std::string frame_seen;
  bool held_sample_agrees = true;
  Kind& k = kind(1);
  k.button_held = [&](Engine& e, Instance&) {
    frame_seen += "H";
    held_sample_agrees = held_sample_agrees && e.pointer_held();
  };
  k.button_pressed = [&](Engine&, Instance&) { frame_seen += "P"; };
  k.button_released = [&](Engine&, Instance&) { frame_seen += "R"; };
  k.step = [&](Engine& e, Instance&) {  // the held state read later in the frame: the same sample
    held_sample_agrees = held_sample_agrees && (e.pointer_held() == (frame_seen.find('H') != std::string::npos));
  };
  start_room({{1, 0, 0}});
  std::vector<std::string> seen;
  for (const std::string& events : c.before_frame) {
    for (char ev : events) ev == 'd' ? engine.input_down() : engine.input_up();
    frame_seen.clear();
    engine.step_frame();
    seen.push_back(frame_seen);
  }
  EXPECT_EQ(seen, c.seen);
  EXPECT_TRUE(held_sample_agrees);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, ButtonEvents,
    ::testing::Values(
        ButtonCase{"press_hold_release", {"d", "", "", "u", ""}, {"HP", "H", "H", "R", ""}},
        ButtonCase{"tap_within_one_frame", {"du", ""}, {"HPR", ""}},
        ButtonCase{"release_and_press_again", {"d", "ud", ""}, {"HP", "HPR", "H"}},
        ButtonCase{"repeated_down_is_one_press", {"d", "d", "u"}, {"HP", "H", "R"}},
        ButtonCase{"up_without_down_is_nothing", {"u", ""}, {"", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameOrder, InstanceCreatedWhileHeldGetsHeldAndReleaseWithoutPress) {
  Kind& k = kind(2);
  k.button_held = note("held");
  k.button_pressed = note("pressed");
  k.button_released = note("released");
  start_room();
  engine.input_down();
  engine.step_frame();
  engine.create(2, 0, 0);
  engine.step_frame();
  engine.input_up();
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("held 1", "released 1"));
}

TEST_F(FrameOrder, AlarmsCountFramesAndFireOnceAtZero) {
  std::vector<std::int64_t> fired, fired_rearmed;
  Kind& k = kind(1);
  k.create = [](Engine&, Instance& self) {
    self.alarm[0] = 3;
    self.alarm[1] = 3;
    self.alarm[2] = 0;  // zero is off, as -1
    self.alarm[3] = 1;  // counts down without a handler
  };
  k.alarm[0] = [&](Engine& e, Instance&) { fired.push_back(e.frame()); };
  k.alarm[1] = [&](Engine& e, Instance& self) {
    fired_rearmed.push_back(e.frame());
    self.alarm[1] = 3;
  };
  k.alarm[2] = [&](Engine&, Instance&) { ADD_FAILURE() << "an alarm at 0 never fires"; };
  start_room({{1, 0, 0}});
  for (int f = 0; f < 9; ++f) engine.step_frame();
  EXPECT_THAT(fired, ElementsAre(2));
  EXPECT_THAT(fired_rearmed, ElementsAre(2, 5, 8));
  const Instance& inst = *engine.first(1);
  EXPECT_EQ(inst.alarm[0], -1);
  EXPECT_EQ(inst.alarm[3], -1);
}

TEST_F(FrameOrder, AnimationEndsWhenTheLastImageIsPassed) {
  std::vector<std::int64_t> ends_full, ends_half;
  std::vector<int> images;
  Kind& full = kind(1, strip);  // 4 images, one per frame
  full.animation_end = [&](Engine& e, Instance& self) {
    ends_full.push_back(e.frame());
    EXPECT_EQ(self.image_index, 0);  // wrapped to the first image
  };
  full.animation_update = [&](Engine&, Instance& self) { images.push_back(static_cast<int>(self.image_index)); };
  Kind& half = kind(2, strip);
  half.create = [](Engine&, Instance& self) { self.image_speed = 0.5; };
  half.animation_end = [&](Engine& e, Instance&) { ends_half.push_back(e.frame()); };
  start_room({{1, 0, 0}, {2, 0, 0}});
  for (int f = 0; f < 12; ++f) engine.step_frame();
  EXPECT_THAT(ends_full, ElementsAre(3, 7, 11));
  EXPECT_THAT(ends_half, ElementsAre(7));
  EXPECT_THAT(images, ElementsAre(1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0));
}

// Neighbours in creation order that differ in kind, sprite or handlers each advance by their own
// sprite and fire their own kind's handler: what the walk learns of one instance's kind or sprite
// must not carry over to the next. One instance also takes another sprite between two frames.
TEST_F(FrameOrder, AnimationOfMixedNeighboursFollowsEachOnesSprite) {
  std::map<InstanceId, int> ends;
  auto count_end = [&](Engine&, Instance& self) { ++ends[self.id]; };
  auto quick = [](Engine&, Instance& self) { self.image_speed = 1.5; };
  Kind& four = kind(1, strip);  // 4 images
  four.create = quick;
  four.animation_end = count_end;
  Kind& one = kind(2, block);  // 1 image
  one.create = quick;
  one.animation_end = count_end;
  Kind& bare = kind(3);  // no sprite: nothing to advance
  bare.create = quick;
  bare.animation_end = count_end;
  Kind& still = kind(5, block);  // one image at the usual speed: a wrap every frame
  still.animation_end = count_end;
  Kind& silent = kind(4, strip);  // no handler
  silent.create = quick;
  silent.end_step = [this](Engine& e, Instance& self) {
    if (e.frame() == 2) self.sprite = block;  // from the third frame on, one image
  };
  start_room({{3, 0, 0}, {1, 0, 0}, {1, 0, 0}, {5, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0},
              {1, 0, 0}, {5, 0, 0}, {2, 0, 0}, {4, 0, 0}});
  for (int f = 0; f < 6; ++f) engine.step_frame();
  struct Expected {
    double image;
    int ends;
  };
  // Six advances of 1.5: on 4 images 1.5, 3, 0.5, 2, 3.5, 1 (two wraps); on one image 0.5, 0,
  // 0.5, 0, 0.5, 0 (a wrap every frame); the sprite that changed goes 1.5, 3 on the strip, then
  // 0.5 (4.5 taken round one image), 0, 0.5, 0; at speed 1 on one image, 0 and a wrap each frame.
  const std::vector<Expected> expected{{0, 0}, {1, 2}, {1, 2}, {0, 6}, {0, 6}, {0, 0},
                                       {0, 0}, {1, 2}, {0, 6}, {0, 6}, {0, 0}};
  const std::vector<Instance*> all = engine.instances(-1);
  ASSERT_EQ(all.size(), expected.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE("instance " + std::to_string(i));
    EXPECT_EQ(all[i]->image_index, expected[i].image);
    EXPECT_EQ(ends[all[i]->id], expected[i].ends);
  }
}

TEST_F(FrameOrder, OutsideRoomFiresOnceUntilTheInstanceComesBack) {
  std::vector<std::int64_t> fired;
  Kind& k = kind(1, block);  // 60 px wide, origin at the left
  k.outside_room = [&](Engine& e, Instance&) { fired.push_back(e.frame()); };
  start_room({{1, 30, 100}});
  Instance& inst = *engine.first(1);
  inst.set_hspeed(-10);
  for (int f = 0; f < 12; ++f) engine.step_frame();
  // At x = -60 the box [-60, 0] lies wholly outside (touching the edge is not inside).
  EXPECT_THAT(fired, ElementsAre(8));
  inst.set_hspeed(10);
  for (int f = 0; f < 4; ++f) engine.step_frame();  // back in: re-armed
  inst.set_hspeed(-10);
  for (int f = 0; f < 4; ++f) engine.step_frame();
  EXPECT_THAT(fired, ElementsAre(8, 16));
}

}  // namespace
}  // namespace ritmo::test
