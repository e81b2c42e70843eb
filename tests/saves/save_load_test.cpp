// Writing and loading whole-state slots through the files: what a load brings back, and when a
// slot is written.
#include <gtest/gtest.h>

#include "../support/scratch_dir.h"
#include "save_game.h"

namespace ritmo {
namespace {

using test::SaveWorld;

TEST(SaveLoad, ALoadRestoresTheRoomAsItWasSaved) {
  test::ScratchDir dir;
  SaveWorld w(dir.path());
  w.start("R_PLAY");
  w.frames(5);
  EXPECT_EQ(w.load_found_count(false), 1);  // never written: nothing changes

  Instance* a = w.engine.instances(test::kMover)[0];
  a->set_motion(45, 3);
  a->gravity = 0.25;
  a->gravity_direction = 90;
  a->alarm[2] = 17;
  a->var[3] = 4.5;
  a->sprite = w.engine.sprite_id("S_B");
  a->image_index = 2;
  a->image_blend = 0x00FF00;
  a->image_alpha = 0.5;
  w.state.score = 42;
  w.state.flags[2] = 1;
  w.engine.view().x = 33;
  w.engine.view().angle = 12;
  w.engine.random_real(0, 1);
  w.engine.save_slot("guardar");
  const nlohmann::json saved = w.state_now();
  const InstanceId a_id = a->id;
  const double a_x = a->x;

  // Play on and change everything, then load.
  w.frames(3);
  w.engine.destroy(*w.engine.instances(test::kMover)[1]);
  w.engine.create(test::kMover, 500, 500);
  w.state.score = 0;
  w.engine.view().x = 0;
  const int creations = w.creations;
  w.engine.load_slot("guardar");
  w.frames(1);  // the load happens at the end of this frame

  EXPECT_EQ(w.state_now(), saved);
  EXPECT_EQ(w.creations, creations);  // a load runs no handlers
  EXPECT_EQ(w.load_found_count(true), 1);
  const Instance* back = w.engine.find(a_id);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x, a_x);
  EXPECT_DOUBLE_EQ(back->speed(), 3);
  EXPECT_EQ(back->gravity, 0.25);
  EXPECT_EQ(back->alarm[2], 17);
  EXPECT_EQ(back->var[3], 4.5);
  EXPECT_EQ(w.engine.sprite(back->sprite).name, "S_B");
  EXPECT_EQ(w.state.score, 42);
  EXPECT_EQ(w.engine.view().angle, 12);

  // The next run of the game loads it at game start from the file.
  SaveWorld next(dir.path());
  next.start("R_PLAY");
  next.frames(1);
  EXPECT_EQ(next.state_now(), saved);
  EXPECT_EQ(next.game_starts, 1);
  // The random numbers go on from the saved generator.
  EXPECT_EQ(next.engine.random_real(0, 1), w.engine.random_real(0, 1));
  EXPECT_EQ(next.messages.str(), "");
}

// Written when the frame's phases are done, so that nothing is caught half-way through a frame
// (a form between its move and its landing).
TEST(SaveLoad, ASaveAskedForMidFrameHoldsTheWholeFrame) {
  test::ScratchDir dir;
  SaveWorld w(dir.path());
  w.start("R_MID");
  w.frames(5);
  EXPECT_EQ(w.engine.first(test::kMidFrame)->x, 107);

  SaveWorld next(dir.path());
  next.start("R_PLAY");
  next.engine.load_slot("check");
  next.frames(1);
  EXPECT_EQ(next.engine.room_name(), "R_MID");
  ASSERT_EQ(next.engine.instance_count(), 1);
  EXPECT_EQ(next.engine.first(test::kMidFrame)->x, 107);
  EXPECT_EQ(next.engine.first(test::kMidFrame)->y, 5) << "the end step of that frame is in it";
  EXPECT_EQ(next.state.score, 99);
}

TEST(SaveLoad, ASaveWrittenDuringARoomsEntryHoldsTheWholeRoom) {
  test::ScratchDir dir;
  SaveWorld w(dir.path());
  w.start("R_PLAY");
  w.engine.goto_room("R_ENTRY");
  w.frames(1);  // the saver's creation asks for "check" before the movers exist

  SaveWorld next(dir.path());
  next.start("R_PLAY");
  next.engine.load_slot("check");
  next.frames(1);
  EXPECT_EQ(next.engine.room_name(), "R_ENTRY");
  EXPECT_EQ(next.engine.instance_count(), 3);
  for (const Instance* m : next.engine.instances(test::kMover))
    EXPECT_EQ(m->var[0], 1) << "saved after the room-start handlers";
}

}  // namespace
}  // namespace ritmo
