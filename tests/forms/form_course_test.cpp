// A course room for each air and unique form, played by the headless program: its recorded run
// finishes it without a death, and without the button the same course kills the form. For the
// forms that read the pointer, find_run also finds a run of its own that finishes the course.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "course_runner.h"

namespace ritmo::test {
namespace {

struct Course {
  const char* file;  // in fixtures/, with its recording FILE_input.txt
  const char* room;
  std::vector<std::string> forms;  // the forms it is played in, in order
  // An effect that the recording must cause so many times: targets shot, notes tapped.
  const char* effect = nullptr;
  int colour = 0, count = 0;
};

void PrintTo(const Course& c, std::ostream* os) { *os << c.file; }

// The courses of the forms that read the pointer.
const Course kStarCourse{"unique_estrella", "R_STAR_COURSE", {"O_ESTRELLA", "O_PLAYER_07"}};
const Course kShooterCourse{"unique_ojo_del_milenio", "R_SHOOTER_COURSE",
                            {"O_OJO_DEL_MILENIO", "O_BALL"}, "firework", 12632256, 3};
const Course kTapCourse{"unique_citus", "R_TAP_COURSE", {"O_CITUS", "O_PLAYER_07"}, "ellipse",
                        16744576, 3};

class FormCourse : public ::testing::TestWithParam<Course> {
 protected:
  nlohmann::json run(bool recorded, int frames) {
    const std::string file = GetParam().file;
    return run_course(dir, file + ".json", recorded ? file + "_input.txt" : "", frames);
  }
  ScratchDir dir;
};

// A clean win that caused the course's effects.
void expect_won(const Course& c, const nlohmann::json& report) {
  expect_won_cleanly(report);
  if (!c.effect) return;
  int effects = 0;
  for (const auto& e : report["log"])
    effects += e["event"] == "effect" && e["effect"] == c.effect && e["colour"] == c.colour;
  EXPECT_EQ(effects, c.count) << c.effect;
}

// Watched every 20 frames until the win: each form of the course in its turn, then the
// finishing player; no restart on the way.
TEST_P(FormCourse, TheRecordingFinishesItInItsForms) {
  const Course& c = GetParam();
  std::vector<std::string> seen;
  for (int frames = 20; frames <= 400; frames += 20) {
    const auto report = run(true, frames);
    if (report["room"] != c.room) break;
    for (const std::string& form : c.forms)
      if (has_kind(report, form) && (seen.empty() || seen.back() != form)) seen.push_back(form);
  }
  EXPECT_EQ(seen, c.forms);
  expect_won(c, run(true, 600));
}

TEST_P(FormCourse, LeftAloneTheFormDies) {
  const auto report = run(false, 300);
  bool died = false;
  for (const auto& e : report["log"])
    if (e["event"] == "sound_play" && e["sound"] == "DEADTH") died = true;
  EXPECT_TRUE(died);
}

INSTANTIATE_TEST_SUITE_P(
    AirForms, FormCourse,
    ::testing::Values(Course{"air_anti_jump", "R_ANTI_JUMP_COURSE", {"O_ANTI_JUMP"}},
                      Course{"air_jectpack", "R_JECTPACK_COURSE", {"O_JECTPACK"}},
                      Course{"air_ufo", "R_UFO_COURSE", {"O_UFO"}},
                      // It cannot win: a portal turns it into the UFO before the marker.
                      Course{"air_backing_ball", "R_BACKING_BALL_COURSE",
                             {"O__BACKING_BALL", "O_UFO"}},
                      Course{"air_wave", "R_WAVE_COURSE", {"O_WAVE"}},
                      Course{"air_nave", "R_NAVE_COURSE", {"O_NAVE"}}),
    [](const auto& info) { return std::string(info.param.room); });

// The star through two walls' gaps, the lanes past saws and past the hazard and block they pass,
// the spider over saws on floor and ceiling, the shooter through three targets, the tap form's
// three notes; the four that cannot win leave through a portal into a form that can.
INSTANTIATE_TEST_SUITE_P(
    UniqueForms, FormCourse,
    ::testing::Values(kStarCourse,
                      Course{"unique_player_07", "R_LANES_COURSE", {"O_PLAYER_07"}},
                      Course{"unique_spider", "R_SPIDER_COURSE", {"O_SPIDER", "O_BALL"}},
                      kShooterCourse, kTapCourse),
    [](const auto& info) { return std::string(info.param.room); });

// The search steers the star to its heights, aims the shooter at its targets and taps the tap
// form's notes, and writes where the pointer goes: what it found wins the course when the program
// plays it.
class PointerCourse : public FormCourse {};

TEST_P(PointerCourse, TheSearchFindsARunThatFinishesIt) {
  const Course& c = GetParam();
  const auto found = dir / "found_input.txt";
  const std::string command = std::string("'") + RITMO_FIND_RUN + "' --room-file '" +
                              (kCourseFixtures / (std::string(c.file) + ".json")).string() +
                              "' --out '" + found.string() + "' >'" + (dir / "search").string() +
                              "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read_file(dir / "search");
  EXPECT_NE(read_file(found).find(" move "), std::string::npos) << read_file(found);
  expect_won(c, run_course(dir, std::string(c.file) + ".json", found.string(), 600));
}

INSTANTIATE_TEST_SUITE_P(
    UniqueForms, PointerCourse, ::testing::Values(kStarCourse, kShooterCourse, kTapCourse),
    [](const auto& info) { return std::string(info.param.room); });

}  // namespace
}  // namespace ritmo::test
