// What a loaded state may hold: the values whose range the game leaves open are taken as they are,
// whatever passes the check can be played on and saved again, and no state makes the engine's
// arithmetic overflow.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "../support/scratch_dir.h"
#include "platform/room_loader.h"
#include "save_game.h"

namespace ritmo {
namespace {

using nlohmann::json;
using test::SaveWorld;

TEST(LoadedState, OpenValuesAreTakenAsTheyArePlayedOnAndSavedAgain) {
  test::ScratchDir dir;
  json snap;
  {
    SaveWorld w(dir.path());
    w.start("R_PLAY");
    w.frames(1);
    snap = w.engine.snapshot();
  }
  // At the edges of what the check takes, and far out where the game leaves the range open.
  json& mover = snap["instances"][1];
  mover["x"] = -kMaxCoordinate;
  mover["hspeed"] = 1000.0;
  mover["gravity"] = 1000.0;
  mover["gravity_direction"] = 1e15;
  mover["image_angle"] = 1e12;
  mover["last_direction"] = -1e15;
  mover["image_alpha"] = 7.5;
  mover["image_xscale"] = -kMaxScale;
  mover["var"][3] = 1e300;
  mover["alarm"][0] = INT_MAX;
  snap["view"]["angle"] = -1e100;
  snap["state"]["score"] = INT_MAX;
  snap["next_id"] = (std::int64_t{1} << 53) - 10;
  SaveWorld w(dir.path());
  ASSERT_EQ(w.engine.check_snapshot(snap), "");
  dir.write("guardar.save", encode_save(snap.dump()));

  w.start("R_PLAY");
  w.frames(1);
  ASSERT_EQ(w.state.score, INT_MAX) << w.messages.str();
  const Instance* m = w.engine.instances(test::kMover).front();
  EXPECT_EQ(m->image_angle, 1e12);
  EXPECT_EQ(m->var[3], 1e300);
  EXPECT_EQ(w.engine.view().angle, -1e100);

  // Long play from there stays finite, and the game's next save of it is taken again.
  w.frames(3000);
  for (const Instance* i : w.engine.instances())
    for (double v : {i->x, i->y, i->hspeed, i->vspeed, i->image_index, i->image_angle})
      EXPECT_TRUE(std::isfinite(v));
  w.engine.goto_room("R_PLAY");
  w.frames(1);
  w.engine.save_slot("guardar");
  EXPECT_EQ(w.engine.check_snapshot(w.engine.snapshot()), "");
  SaveWorld next(dir.path());
  next.start("R_PLAY");
  next.frames(1);
  EXPECT_EQ(next.state.score, INT_MAX);
  EXPECT_EQ(next.messages.str(), "");
}

// Played past what a load takes (here an instance driven beyond the room bounds), the game's
// next save is refused and the slot keeps the save before it, instead of a file that the next
// start would set aside with the player's progress.
TEST(LoadedState, AStatePastTheBoundsIsNotSavedOverTheLastGoodSave) {
  test::ScratchDir dir;
  SaveWorld w(dir.path());
  w.engine.enable_log(true);
  w.start("R_PLAY");
  w.frames(1);
  w.engine.save_slot("guardar");
  const std::string good = test::read_file(dir / "guardar.save");
  ASSERT_FALSE(good.empty());

  Instance* m = w.engine.instances(test::kMover).front();
  m->x = kMaxCoordinate - 1;
  m->hspeed = 1000;
  w.frames(1);
  ASSERT_NE(w.engine.check_snapshot(w.engine.snapshot()), "");
  w.engine.save_slot("guardar");
  EXPECT_EQ(test::read_file(dir / "guardar.save"), good);
  int errors = 0;
  for (const json& e : w.engine.log()) errors += e["event"] == "error";
  EXPECT_EQ(errors, 1);

  SaveWorld next(dir.path());
  next.start("R_PLAY");
  next.frames(1);
  EXPECT_EQ(next.load_found_count(true), 1);
  EXPECT_EQ(next.messages.str(), "");
}

TEST(LoadedState, InstanceIdsThatRunOutStopCreationWithoutOverflow) {
  test::ScratchDir dir;
  SaveWorld w(dir.path());
  w.start("R_PLAY");
  json snap = w.engine.snapshot();
  // Past what the check takes, restored as it stands: only the engine's own guard is left.
  snap["next_id"] = INT64_MAX - 1;
  w.engine.restore(snap);
  const Instance& last = w.engine.create(test::kMover, 0, 0);
  EXPECT_TRUE(last.alive);
  EXPECT_EQ(last.id, INT64_MAX - 1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.engine.create(test::kMover, 0, 0).alive);
  w.engine.restore(snap);
  w.engine.create(test::kMover, 0, 0);
  w.engine.goto_room("R_PLAY");  // the room's placements cannot be made either
  w.frames(2);
  EXPECT_EQ(w.engine.instance_count(), 0);
  int errors = 0;
  for (const json& e : w.engine.log())
    if (e["event"] == "error") ++errors;
  EXPECT_EQ(errors, 1) << "reported once";
}

}  // namespace
}  // namespace ritmo
