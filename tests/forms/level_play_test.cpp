// The ground forms in play: a jump clears a hazard, a missed one ends in a restart, and the ball
// wins at the level-end marker while the other ground forms pass it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_world.h"

namespace ritmo::test {
namespace {

class LevelPlay : public FormWorld {
 protected:
  // A ball on a long floor and a hazard on that floor scrolling toward it, 50 pixels away.
  Instance& ball_before_hazard() {
    Instance& floor = floor_at(500, 1200);
    floor.image_xscale = 20;  // reaches well past the ball on both sides
    Instance& ball = make(O_BALL, 500, 0);
    rest_on(ball, floor);
    Instance& hazard = make(O_ENEMIGO_01, 500, 1000);
    hazard.y += box(floor).min_y - box(hazard).max_y;
    hazard.x += box(ball).max_x + 50 - box(hazard).min_x;
    return ball;
  }
  bool logged(const std::string& event) { return !log_events(engine, event).empty(); }
};

TEST_F(LevelPlay, AJumpInTimeClearsAHazard) {
  Instance& ball = ball_before_hazard();
  const InstanceId ball_id = ball.id;
  press();
  frames();
  release();
  frames(30);
  EXPECT_TRUE(alive(ball_id));
  EXPECT_EQ(engine.count(O_MUERTE), 0);
}

TEST_F(LevelPlay, AMissedJumpKillsAndTheRoomRestarts) {
  engine.enable_log(true);
  Instance& ball = ball_before_hazard();
  const InstanceId ball_id = ball.id;
  frames(5);
  EXPECT_FALSE(alive(ball_id));
  EXPECT_EQ(engine.count(O_MUERTE), 1);
  for (int f = 0; f < 300 && !logged("restart"); ++f) frames();
  EXPECT_TRUE(logged("restart"));
}

TEST_F(LevelPlay, TheBallWinsAtTheMarkerAndTheGameReturnsToTheMenu) {
  Instance& ball = make(O_BALL, 500, 300);
  const InstanceId ball_id = ball.id;
  ball.gravity = 0;
  meet(O_FINAL_LEVEL, ball);
  frames();
  Instance* finisher = only(O_PLAYER_FINAL);
  ASSERT_NE(finisher, nullptr);
  EXPECT_EQ(finisher->id, ball_id);
  for (int f = 0; f < 300 && engine.room_name() != "R_MENU_PRINCIPAL"; ++f) frames();
  EXPECT_EQ(engine.room_name(), "R_MENU_PRINCIPAL");
}

TEST_F(LevelPlay, TheOtherGroundFormsPassTheMarker) {
  for (int form : {O_BALL_DOBLE, O_ROBOT, O_ROBOT_VUELA, O_BALL_GRAVITY}) {
    SCOPED_TRACE(form);
    Instance& f = make(form, 500, 300);
    Instance& marker = meet(O_FINAL_LEVEL, f);
    frames();
    EXPECT_EQ(f.kind, form);
    EXPECT_EQ(engine.count(O_PLAYER_FINAL), 0);
    engine.destroy(f);
    engine.destroy(marker);
  }
}

// A scrolling floor carries the triggers and portals of the ground forms past the player's column
// and ends at the level-end marker: each portal on the floor turns the resting form into the next,
// and the ball wins.
TEST_F(LevelPlay, ACourseThroughTheGroundFormsEndsInAWin) {
  constexpr double kFloorTop = 600, kColumn = 250;
  for (double x = 0; x < 3600; x += 60) {
    Instance& block = make(O_PISO_01, x, kFloorTop);
    block.y += kFloorTop - box(block).min_y;
  }
  Instance& ball = make(O_BALL, kColumn, 0);
  ball.y += kFloorTop - box(ball).max_y;
  const struct {
    int kind;
    double x;
  } course[] = {
      {O_TEMA_BLANCO + 3, 600},       {O_FONDO_00 + 5, 800},   {O_FONDO_SOLIDO_00 + 4, 1000},
      {O_PLAYER_C_FIRST, 1400},       {31, 1800},              {33, 2200},
      {30, 2600},                     {O_FINAL_LEVEL, 3000},
  };
  for (const auto& c : course) {
    Instance& e = meet(c.kind, ball);
    e.x += c.x - kColumn - kScroll;
  }
  std::vector<int> forms;
  for (int f = 0; f < 600 && engine.room_name() != "R_MENU_PRINCIPAL"; ++f) {
    frames();
    for (int kind : {O_BALL, O_BALL_DOBLE, O_ROBOT, O_BALL_GRAVITY, O_PLAYER_FINAL, O_MUERTE}) {
      if (engine.count(kind) == 0) continue;
      if (forms.empty() || forms.back() != kind) forms.push_back(kind);
    }
  }
  EXPECT_EQ(forms, (std::vector<int>{O_BALL, O_BALL_DOBLE, O_ROBOT, O_BALL_GRAVITY, O_BALL,
                                     O_PLAYER_FINAL}));
  EXPECT_EQ(gs().tema[0], 3);
  EXPECT_EQ(gs().fondo[0], 5);
  EXPECT_EQ(gs().fondos[0], 4);
  EXPECT_EQ(engine.room_name(), "R_MENU_PRINCIPAL");
}

}  // namespace
}  // namespace ritmo::test
