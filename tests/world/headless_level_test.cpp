// A level room from a file, run by the headless runner's own start-up and frame loop with the
// game's forms: it scrolls, tints, switches its backgrounds, shakes, flashes and rotates.
#include <cmath>

#include <gtest/gtest.h>

#include "../support/scratch_dir.h"
#include "game.h"
#include "platform/headless/runner.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo::test {
namespace {

struct FrameSample {
  View view;
  double background_x = 0, background_y = 0;
  SpriteId flash_sprite = kNoSprite;
  int angle = 0;
};

TEST(HeadlessLevel, ScrollsTintsSwitchesBackgroundsShakesFlashesAndRotates) {
  ScratchDir saves;
  RunOptions options;
  options.headless = true;
  options.room_file = std::string(RITMO_TEST_DIR) + "/fixtures/level_world.json";
  options.save_dir = saves.path().string();
  options.seed = 3;
  Session session;
  ASSERT_EQ(start_session(session, options, whole_game()), "");
  Engine& e = session.engine;
  ASSERT_EQ(e.room_name(), "R_TEST_WORLD");
  Instance* probe = e.first(O_PISO_FIRST + 1);
  ASSERT_NE(probe, nullptr);

  std::vector<FrameSample> frames;
  std::vector<double> probe_x;
  for (int f = 0; f < 80; ++f) {
    run_frames(session, 1);
    FrameSample s;
    s.view = e.view();
    s.background_x = e.first(O_FONDO)->x;
    s.background_y = e.first(O_FONDO)->y;
    s.flash_sprite = e.first(O_BRILLO)->sprite;
    s.angle = game_state(e).angle;
    frames.push_back(s);
    probe_x.push_back(probe->x);
  }
  ASSERT_EQ(e.count(O_BALL), 1) << "the ball stays alive on its floor";
  EXPECT_EQ(e.room_name(), "R_TEST_WORLD");

  // The shake: a few offset frames within reach, then rest. The shake controller stands before the
  // picture background in the room, so the background takes each new offset in the same frame.
  int shaken = 0;
  for (const FrameSample& s : frames) {
    if (s.view.x == 0 && s.view.y == 0) continue;
    ++shaken;
    EXPECT_LE(std::abs(s.view.x), 20);
    EXPECT_LE(std::abs(s.view.y), 20);
    EXPECT_DOUBLE_EQ(s.background_x, s.view.x);
    EXPECT_DOUBLE_EQ(s.background_y, s.view.y);
  }
  EXPECT_EQ(shaken, 3);
  EXPECT_DOUBLE_EQ(frames.back().view.x, 0);
  EXPECT_DOUBLE_EQ(frames.back().view.y, 0);
  bool flashed = false;
  for (const FrameSample& s : frames) flashed |= s.flash_sprite == e.sprite_id("S_RESPLANDOR");
  EXPECT_TRUE(flashed);
  EXPECT_EQ(frames.back().flash_sprite, e.sprite_id("NOT_SPRITE"));

  // The theme, both backgrounds and the speed, as the triggers set them.
  GameState& gs = game_state(e);
  EXPECT_EQ(gs.tema[0], 5);
  EXPECT_EQ(e.first(O_PISO_30)->image_blend, 16776960);
  EXPECT_EQ(e.first(O_FONDO)->image_blend, 16776960);
  EXPECT_EQ(e.first(O_FONDO)->sprite, e.sprite_id("S_FONDO_CIELO"));
  EXPECT_EQ(e.first(O_FONDO_SOLIDO)->sprite, e.sprite_id("S_FONDO_S_ROJO"));
  EXPECT_EQ(gs.velocidad[0], 3);
  EXPECT_DOUBLE_EQ(probe_x[1] - probe_x[0], -15);
  EXPECT_DOUBLE_EQ(probe_x[79] - probe_x[78], -25);

  // The rotation: one degree a frame, the view turned with it.
  EXPECT_GT(frames.back().angle, 10);
  EXPECT_EQ(frames[79].angle - frames[78].angle, 1);
  EXPECT_DOUBLE_EQ(frames.back().view.angle, frames.back().angle);
  EXPECT_EQ(e.count(O_CONTROL_01), 1);

  // The music and the interstitial request of the level's start.
  bool song = false;
  int loads = 0;
  for (const auto& entry : e.log()) {
    song |= entry["event"] == "sound_play" && entry["sound"] == "Force";
    loads += entry["event"] == "ad_load";
  }
  EXPECT_TRUE(song);
  EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace ritmo::test
