// The shake of the view, the flash overlay, the view rotators and the rotation triggers.
#include <cmath>

#include <gtest/gtest.h>

#include "level_fixture.h"
#include "world/view_effects.h"

namespace ritmo::test {
namespace {

// A stand-in form whose reactions call the effects as the forms' do.
struct EffectsLevel : LevelWorld {
  // The reactions are put on the stripped form before the room starts, and the constructor itself
  // starts the room. A test therefore gets a running level at frame 0, past the controller's
  // reset, and values it sets afterwards are kept. Extra placements come after the four fixed
  // ones.
  explicit EffectsLevel(std::vector<Placement> extra = {}, View view = {}) {
    Kind& form = stand_in(O_BALL);
    form.collision[O_TEMBLOR] = [](Engine& e, Instance&, Instance& t) {
      scr_Temblor(e, 4);
      start_flash(e);
      e.destroy(t);
    };
    form.on_collision(O_ANGULO_045, O_ANGULO_360, [](Engine& e, Instance&, Instance& t) {
      // The angle follows from the kind number: kind 172 gives 45 * 2 = 90.
      set_view_angle(e, 45 * (t.kind - 170));
      e.destroy(t);
    });
    form.on_collision(O_ROTA_CONTINUA, O_ROTA_ANTICONTINUA,
                      [](Engine& e, Instance&, Instance& t) { start_rotation(e, t); });
    std::vector<Placement> placed = {at(O_CONTROL_DE_BOTONES, 0, 0), at(O_CONTROL_TEMBLOR, 0, 0),
                                     at(O_BRILLO, 300, 300), at(O_BALL, 250, 270)};
    placed.insert(placed.end(), extra.begin(), extra.end());
    add_room("R_LEVEL", placed, 960, 540, view);
    start("R_LEVEL");
  }
  Instance& shake() { return *one(O_CONTROL_TEMBLOR); }
};

// One axis may happen to be 0 during a shake, so it is enough that either has moved, while both
// must stay within 20.
bool offset_within_reach(const View& v) {
  return (v.x != 0 || v.y != 0) && std::abs(v.x) <= 20 && std::abs(v.y) <= 20;
}

TEST(Shake, ARequestOfFourShakesTheThreeFramesAfterItThenRestsAtTheOrigin) {
  EffectsLevel w({at(O_TEMBLOR, 270, 270)});
  w.run(1);  // frame F: the request, in the collision phase
  EXPECT_DOUBLE_EQ(w.engine.view().x, 0);
  // The request is already recorded, but the view has not moved: the first offset comes in the
  // next frame.
  EXPECT_EQ(w.shake().var[kVarTemblor], 1);
  double last_x = 0;
  for (int f = 1; f <= 3; ++f) {
    w.run(1);
    EXPECT_TRUE(offset_within_reach(w.engine.view())) << "frame F+" << f;
    EXPECT_NE(w.engine.view().x, last_x);  // a fresh offset every frame
    last_x = w.engine.view().x;
  }
  for (int f = 4; f <= 6; ++f) {
    w.run(1);
    EXPECT_DOUBLE_EQ(w.engine.view().x, 0) << "frame F+" << f;
    EXPECT_DOUBLE_EQ(w.engine.view().y, 0);
    EXPECT_EQ(w.shake().var[kVarTemblor], 0);
  }
}

TEST(Shake, ASecondRequestStartsTheCountAgain) {
  EffectsLevel w;
  w.run(1);
  scr_Temblor(w.engine, 4);  // between frames, as after a collision phase
  w.run(2);
  scr_Temblor(w.engine, 4);
  // Starts at 2 for the two frames run after the first request. The second request then adds three
  // more, giving 5; had it not restarted the count, the shake would have ended after 3 in total.
  int shaken = 2;
  for (int f = 0; f < 6; ++f) {
    w.run(1);
    if (w.engine.view().x != 0 || w.engine.view().y != 0) ++shaken;
  }
  EXPECT_EQ(shaken, 5);
  EXPECT_DOUBLE_EQ(w.engine.view().x, 0);
}

TEST(Shake, AViewStartedElsewhereStandsAtTheOriginAfterAShake) {
  View view;
  view.x = 100;
  EffectsLevel w({}, view);
  w.run(3);
  EXPECT_DOUBLE_EQ(w.engine.view().x, 100);
  scr_Temblor(w.engine, 4);
  // Three shaken frames and two at rest. The rest position is the origin, not the 100 at which the
  // view started.
  w.run(5);
  EXPECT_DOUBLE_EQ(w.engine.view().x, 0);
  EXPECT_DOUBLE_EQ(w.engine.view().y, 0);
}

TEST(Shake, DoesNotTurnTheViewWhileARotationTurnsIt) {
  EffectsLevel w({at(O_ROTA_CONTINUA, 270, 270)});
  w.run(1);
  scr_Temblor(w.engine, 4);
  w.run(2);
  // The first frame turned the trigger into a rotator, and the two after it added one degree each.
  // The shake changed the position and left this angle alone.
  EXPECT_DOUBLE_EQ(w.engine.view().angle, 2);
  EXPECT_TRUE(offset_within_reach(w.engine.view()));
}

TEST(Rotation, RotationTriggersTurnTheViewOneDegreePerFrameWithoutWrapping) {
  struct Case {
    int trigger;
    int sense;
  };
  for (Case c : {Case{O_ROTA_CONTINUA, +1}, Case{O_ROTA_ANTICONTINUA, -1}}) {
    EffectsLevel w({at(c.trigger, 270, 270)});
    w.run(1);  // frame F: the trigger becomes a rotator
    EXPECT_EQ(w.engine.count(c.trigger), 0);
    ASSERT_EQ(w.engine.count(c.trigger == O_ROTA_CONTINUA ? O_CONTROL_01 : O_CONTROL_02), 1);
    w.run(1);
    EXPECT_EQ(w.gs().angle, c.sense);
    EXPECT_DOUBLE_EQ(w.engine.view().angle, c.sense);
    w.run(99);
    EXPECT_EQ(w.gs().angle, 100 * c.sense);
    w.run(300);
    // 1 + 99 + 300 turning frames. The angle passes 360 and is not brought back to 40, in the game
    // state or in the view.
    EXPECT_EQ(w.gs().angle, 400 * c.sense);
    EXPECT_DOUBLE_EQ(w.engine.view().angle, 400 * c.sense);
  }
}

TEST(Rotation, AnAngleTriggerEndsTheRotationAtItsAngle) {
  EffectsLevel w({at(O_ROTA_CONTINUA, 270, 270), at(O_ANGULO_045 + 1, 2000, 270)});
  w.run(10);
  ASSERT_GT(w.gs().angle, 0);
  Instance* trigger = w.one(O_ANGULO_045 + 1);
  // The step to the left in the coming frame takes it to 255, where it overlaps the form at 250.
  trigger->x = 270;  // brought to the form
  w.run(1);
  EXPECT_EQ(w.engine.count(O_CONTROL_01), 0);
  EXPECT_EQ(w.gs().angle, 90);
  w.run(5);
  EXPECT_EQ(w.gs().angle, 90);
  EXPECT_DOUBLE_EQ(w.engine.view().angle, 90);
}

TEST(Rotation, EachAngleTriggerSetsItsMultipleOfFortyFive) {
  for (int n = O_ANGULO_045; n <= O_ANGULO_360; ++n) {
    EffectsLevel w({at(n, 270, 270)});
    w.run(1);
    EXPECT_EQ(w.gs().angle, 45 * (n - 170)) << w.engine.kind(n).name;
    EXPECT_DOUBLE_EQ(w.engine.view().angle, 45 * (n - 170));
  }
}

TEST(Rotation, ARotatorGoesOnFromTheAngleItFindsAndKeepsTurningOutsideTheRoom) {
  EffectsLevel w({at(O_ROTA_ANTICONTINUA, 270, 270)});
  // Set after the start, because the controller's reset at level entry would overwrite it, and
  // before the frame in which the trigger moves. This speed is 40 pixels a frame, so the rotator
  // ends at 270 - 40 - 1600 = -1370.
  w.gs().velocidad[0] = 6;
  w.run(1);
  Instance* rotator = w.one(O_CONTROL_02);
  ASSERT_NE(rotator, nullptr);
  w.gs().velocidad[0] = 0;  // it keeps the trigger's last motion, not the world's
  w.run(40);
  EXPECT_LT(rotator->x, -100);
  EXPECT_EQ(w.engine.count(O_CONTROL_02), 1);
  EXPECT_EQ(w.gs().angle, -40);
  EXPECT_DOUBLE_EQ(rotator->x, 270 - 40 - 40 * 40);
}

TEST(Rotation, ResetThenARotatorsFirstStepSetsOneDegree) {
  EffectsLevel w;
  w.engine.view().angle = 37;
  w.engine.create(O_CONTROL_01, 0, 0);  // one a room places stands still
  w.run(1);
  // The rotator counts from the angle in the game state, which the reset set to 0, and writes the
  // result to the view. The 37 set on the view is therefore replaced by 1, not raised to 38.
  EXPECT_DOUBLE_EQ(w.engine.view().angle, 1);
  EXPECT_DOUBLE_EQ(w.one(O_CONTROL_01)->x, 0);
}

TEST(RotationTriggers, SpinTenDegreesAtTheBeginStepAndScrollWithTheWorld) {
  LevelWorld w;
  w.add_room("R_LEVEL", {at(O_ROTA_CONTINUA, 600, 270), at(O_ROTA_ANTICONTINUA, 700, 270),
                         at(O_DESTRUCTOR_, 600, 270)});
  // Three frames give 3 * 10 degrees and 600 - 3 * 15 = 555. The eraser stands at the first
  // trigger's starting point, so they overlap from the beginning.
  w.start("R_LEVEL");
  w.run(3);
  EXPECT_DOUBLE_EQ(w.one(O_ROTA_CONTINUA)->image_angle, 30);
  EXPECT_DOUBLE_EQ(w.one(O_ROTA_ANTICONTINUA)->image_angle, -30);
  EXPECT_DOUBLE_EQ(w.one(O_ROTA_CONTINUA)->x, 555);  // and the eraser spares it
}

TEST(Flash, RunsItsPictureOnceInTheThemeColourThenShowsNothing) {
  EffectsLevel w({at(O_TEMBLOR, 270, 270)});
  w.gs().tema[0] = 3;
  Instance& flash = *w.one(O_BRILLO);
  EXPECT_DOUBLE_EQ(flash.x, 0);
  EXPECT_EQ(flash.sprite, w.sprite("NOT_SPRITE"));
  w.run(1);
  EXPECT_EQ(flash.sprite, w.sprite("S_RESPLANDOR"));
  EXPECT_EQ(flash.image_blend, 255);
  // Changed while the flash is running: the colour is read again in each begin step, not fixed
  // when the flash starts.
  w.gs().tema[0] = 7;
  w.run(1);
  EXPECT_EQ(flash.image_blend, 65280);  // recoloured from the next begin step
  const int frames = w.engine.sprite(w.sprite("S_RESPLANDOR")).frames;
  // With the two frames above this makes one fewer than the picture has. For a picture of 10
  // frames, 1 + 1 + 7 = 9 frames have run and the flash still shows; the tenth ends it.
  w.run(frames - 3);  // set in the first frame's collisions, it ends with the frame that wraps
  EXPECT_EQ(flash.sprite, w.sprite("S_RESPLANDOR"));
  w.run(1);
  EXPECT_EQ(flash.sprite, w.sprite("NOT_SPRITE"));
}

TEST(Flash, ANewTriggerRestartsTheFlash) {
  EffectsLevel w;
  start_flash(w.engine);
  w.run(3);
  Instance& flash = *w.one(O_BRILLO);
  EXPECT_DOUBLE_EQ(flash.image_index, 3);
  start_flash(w.engine);
  // The index is back at 0 without a frame having run, so the restart happens inside the call.
  EXPECT_DOUBLE_EQ(flash.image_index, 0);
}

TEST(Shake, WithoutAControllerNothingShakes) {
  LevelWorld w;
  w.add_room("R_LEVEL", {});
  w.start("R_LEVEL");
  // The room has neither a shake controller nor a flash overlay, so both requests find no object
  // to act on and must leave the view as it was.
  scr_Temblor(w.engine, 4);
  start_flash(w.engine);
  w.run(3);
  EXPECT_DOUBLE_EQ(w.engine.view().x, 0);
}

}  // namespace
}  // namespace ritmo::test
