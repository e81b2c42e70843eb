// The ritmo program plays a course room through the ground forms headless: two jumps over hazards,
// the triggers, a pad, a shake, the portals from form to form on the floor, and the win.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "../support/scratch_dir.h"

namespace ritmo {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(RITMO_TEST_DIR) / "fixtures";

class CourseRun : public ::testing::Test {
 protected:
  nlohmann::json run(int frames) {
    const auto report = dir / "report.json";
    const std::string command = std::string("'") + RITMO_BINARY + "' --headless --room-file '" +
                                (kFixtures / "ground_course.json").string() + "' --input '" +
                                (kFixtures / "ground_course_input.txt").string() + "' --frames " +
                                std::to_string(frames) + " --save-dir '" +
                                (dir / "saves").string() + "' --report '" + report.string() +
                                "' 2>'" + (dir / "err").string() + "'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::read_file(dir / "err");
    return nlohmann::json::parse(test::read_file(report));
  }
  static bool has_kind(const nlohmann::json& report, const std::string& kind) {
    for (const auto& i : report["instances"])
      if (i["kind"] == kind) return true;
    return false;
  }
  test::ScratchDir dir;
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
  EXPECT_EQ(report["room"], "R_MENU_PRINCIPAL");
  bool winner = false;
  for (const auto& e : report["log"]) {
    EXPECT_NE(e["event"], "restart") << e.dump();
    EXPECT_NE(e["event"], "error") << e.dump();
    if (e["event"] == "sound_play" && e["sound"] == "WINNER") winner = true;
  }
  EXPECT_TRUE(winner);
  EXPECT_EQ(report["state"]["tema"][0], 3);
  EXPECT_EQ(report["state"]["fondo"][0], 5);
  EXPECT_EQ(report["state"]["fondos"][0], 4);
  EXPECT_EQ(report["state"]["angle"], 360);
}

}  // namespace
}  // namespace ritmo
