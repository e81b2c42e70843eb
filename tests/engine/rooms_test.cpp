// Room entry and the requests carried out at the end of the frame.
#include <nlohmann/json.hpp>

#include "engine_fixture.h"

namespace ritmo::test {
namespace {

using ::testing::ElementsAre;

// The shared setup for the tests in this suite. Handlers append to `calls`, so the order of its
// entries is the order in which they ran.
class Rooms : public EngineTest {
 protected:
  // Room i takes its name and view from i: R2 has view x 10 * 2 = 20 and angle 2, so the view as
  // well as the name tells which room was entered. Each room places one instance of kind 1, the
  // kind that `request_in_step` gives its handlers.
  void add_rooms(int n) {
    for (int i = 0; i < n; ++i) {
      RoomDef r;
      r.name = "R" + std::to_string(i);
      r.view.x = 10.0 * i;
      r.view.angle = i;
      r.instances = {{1, 0, 0}};
      engine.add_room(r);
    }
  }
  // A kind whose step runs `request` in the first frame and records the room seen at end step.
  void request_in_step(std::function<void(Engine&)> request) {
    Kind& k = kind(1);
    k.step = [request](Engine& e, Instance&) {
      // Every room here places kind 1, so without this guard the instance of the room just entered
      // would make the request again in later frames.
      if (e.frame() == 0) request(e);
    };
    // End step comes after the step that made the request and before it is carried out, so a room
    // change made too early would show in the recorded name.
    k.end_step = [this](Engine& e, Instance&) { calls.push_back("end in " + e.room_name()); };
  }
};

// Three requests compete in one step. The single "end in R0" shows that no other room ran in that
// frame, and only R2, asked for last, is entered.
TEST_F(Rooms, RequestsWaitForTheEndOfTheFrameAndTheLastWins) {
  add_rooms(3);
  request_in_step([](Engine& e) {
    e.goto_room("R1");
    e.room_restart();
    e.goto_room("R2");
  });
  engine.start(0);
  engine.step_frame();
  EXPECT_THAT(calls, ElementsAre("end in R0"));
  EXPECT_EQ(engine.room_name(), "R2");
  EXPECT_EQ(engine.view().x, 20);
  EXPECT_EQ(engine.view().angle, 2);
}

// The request for R1 comes after `end_game`, so if the last request simply won, the room would be
// R1. The end of the game wins whatever the order.
TEST_F(Rooms, EndingTheGameBeatsEveryRequest) {
  add_rooms(2);
  request_in_step([](Engine& e) {
    e.end_game();
    e.goto_room("R1");
  });
  engine.enable_log(true);
  engine.start(0);
  engine.step_frame();
  EXPECT_TRUE(engine.game_ended());
  EXPECT_EQ(engine.room_name(), "R0");
  EXPECT_EQ(engine.log().back()["event"], "game_end");
  engine.step_frame();  // nothing runs after the end
  EXPECT_EQ(engine.frame(), 1);
}

struct StepCase {
  const char* name;
  int start_room;
  bool next;  // else previous
  const char* room_after;
};

// `Rooms` already brings the fixture base, so only the parameter interface is added, not a second
// test base.
class RoomSteps : public Rooms, public ::testing::WithParamInterface<StepCase> {};

// With rooms R0 to R2, next from room 1 gives R2, while next from room 2 stays in R2 and previous
// from room 0 stays in R0.
TEST_P(RoomSteps, NextAndPreviousStopAtTheEnds) {
  const StepCase& c = GetParam();
  add_rooms(3);
  request_in_step([next = c.next](Engine& e) { next ? e.room_next() : e.room_previous(); });
  engine.start(c.start_room);
  engine.step_frame();
  EXPECT_EQ(engine.room_name(), c.room_after);
}

INSTANTIATE_TEST_SUITE_P(Engine, RoomSteps,
                         ::testing::Values(StepCase{"next", 1, true, "R2"},
                                           StepCase{"previous", 1, false, "R0"},
                                           StepCase{"next_past_the_last", 2, true, "R2"},
                                           StepCase{"previous_before_the_first", 0, false, "R0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game starts in the last room, so `room_next` has nowhere to go and must leave the pending
// request for R0 alone. Had it replaced or cleared that request, the room would still be R2.
TEST_F(Rooms, NextPastTheEndDoesNotCancelAnEarlierRequest) {
  add_rooms(3);
  request_in_step([](Engine& e) {
    e.goto_room("R0");
    e.room_next();
  });
  engine.start(2);
  engine.step_frame();
  EXPECT_EQ(engine.room_name(), "R0");
}

TEST_F(Rooms, EnteringCreatesPlacementsThenRoomStartThenGameStartOnce) {
  Kind& k = kind(1, block);
  // Scale is written in tenths to keep fractions out of the text: 1.5 gives 15, the default 1
  // gives 10. Seeing 15 and 90 here shows that a placement's scale and angle are set before its
  // create handler runs.
  k.create = [this](Engine&, Instance& self) {
    calls.push_back("create " + std::to_string(self.id) + " scale " +
                    std::to_string(static_cast<int>(self.image_xscale * 10)) + " angle " +
                    std::to_string(static_cast<int>(self.image_angle)));
  };
  k.room_start = note("room_start");
  k.game_start = note("game_start");
  k.destroy = note("destroy");
  k.step = [](Engine& e, Instance&) {
    if (e.frame() == 0) e.room_restart();
  };
  RoomDef r;
  r.name = "only";
  r.view = {100, 50, 960, 540, 15};
  r.instances = {{1, 0, 0, 1.5, 1.5, 90}, {1, 60, 0}};
  engine.add_room(r);
  engine.start(0);
  EXPECT_THAT(calls, ElementsAre("create 1 scale 15 angle 90", "create 2 scale 10 angle 0",
                                 "room_start 1", "room_start 2", "game_start 1", "game_start 2"));
  calls.clear();
  // Moves the view off its room's value, so that 100 afterwards shows the restart took it from the
  // room definition again.
  engine.view().x = 999;
  engine.step_frame();
  // The old instances end without destruction handlers; no game start again.
  EXPECT_THAT(calls, ElementsAre("create 3 scale 15 angle 90", "create 4 scale 10 angle 0",
                                 "room_start 3", "room_start 4"));
  // Two instances, not four: the old pair is gone, and the new pair has ids 3 and 4 because ids
  // are not used again.
  EXPECT_EQ(engine.instance_count(), 2);
  EXPECT_EQ(engine.find(1), nullptr);
  EXPECT_EQ(engine.view().x, 100);
  EXPECT_EQ(engine.view().angle, 15);
}

// The first placement asks for a save in its create handler and again at room start. Both slots
// must hold all three instances and the 7 set at room start, so even the early save is written
// only once entry is complete.
TEST_F(Rooms, SlotWrittenDuringEntryHoldsTheWholeRoom) {
  MemorySlots store;
  engine.set_slot_store(&store);
  Kind& saver = kind(1);
  saver.create = [](Engine& e, Instance&) { e.save_slot("early"); };
  saver.room_start = [](Engine& e, Instance& self) {
    self.var[0] = 7;
    e.save_slot("late");
  };
  kind(2);
  start_room({{1, 0, 0}, {2, 0, 0}, {2, 0, 0}});
  for (const char* slot : {"early", "late"}) {
    ASSERT_TRUE(store.slots.count(slot)) << slot;
    const auto snap = nlohmann::json::parse(store.slots[slot]);
    EXPECT_EQ(snap["instances"].size(), 3u) << slot;
    EXPECT_EQ(snap["instances"][0]["var"][0], 7) << slot;
  }
}

TEST_F(Rooms, UnknownRoomNamesAreReported) {
  kind(1);
  add_rooms(1);
  engine.enable_log(true);
  engine.start(0);
  engine.goto_room("nowhere");
  engine.step_frame();
  EXPECT_EQ(engine.room_name(), "R0");
  EXPECT_EQ(engine.log()[1]["event"], "error");
}

}  // namespace
}  // namespace ritmo::test
