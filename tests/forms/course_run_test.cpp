// The ritmo program plays a course room through the ground forms headless: two jumps over hazards,
// the triggers, a pad, a shake, the portals from form to form on the floor, and the win.
#include <gtest/gtest.h>

#include <string>

#include "course_runner.h"

namespace ritmo::test {
namespace {

class CourseRun : public ::testing::Test {
 protected:
  nlohmann::json run(int frames) {
    return run_course(dir, "ground_course.json", "ground_course_input.txt", frames);
  }
  ScratchDir dir;
};

TEST_F(CourseRun, TheFormsFollowEachOtherAlongTheCourse) {
  const struct {
    int frames;
    const char* form;
  } checkpoints[] = {{100, "O_BALL"},         {150, "O_BALL_DOBLE"},  {190, "O_ROBOT"},
                     {215, "O_BALL_GRAVITY"}, {240, "O_BALL"},        {260, "O_PLAYER_FINAL"}};
  for (const auto& c : checkpoints) {
    SCOPED_TRACE(c.frames);
    const auto report = run(c.frames);
    EXPECT_EQ(report["room"], "R_GROUND_COURSE");
    EXPECT_TRUE(has_kind(report, c.form)) << c.form;
  }
}

TEST_F(CourseRun, TheCourseIsWonWithoutADeath) {
  const auto report = run(600);
  expect_won_cleanly(report);
  EXPECT_EQ(report["state"]["tema"][0], 3);
  EXPECT_EQ(report["state"]["fondo"][0], 5);
  EXPECT_EQ(report["state"]["fondos"][0], 4);
  EXPECT_EQ(report["state"]["angle"], 360);
}

}  // namespace
}  // namespace ritmo::test
