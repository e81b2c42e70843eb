// find_run on small courses: the on-beat search puts every press on the song's beat, the press
// mover moves a finishing recording's presses onto the beat in the middle of their windows, and a
// form that meets the level-end marker in a form the marker does not take is named, with where.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "course_room.h"
#include "frontend/level_table.h"
#include "runs/level_figures.h"
#include "runs/level_session.h"
#include "runs/press_timing.h"
#include "runs/song_beats.h"

namespace ritmo::test {
namespace {

namespace fs = std::filesystem;

struct Ran {
  int status = -1;
  std::string output;  // what it said, on either stream
};

Ran find_run(const ScratchDir& dir, const std::string& args) {
  const fs::path said = dir / "said.txt";
  const std::string command = std::string("'") + RITMO_FIND_RUN + "' " + args + " >'" +
                              said.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(said)};
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Spikes on the floor at spacings that do not follow the song: the ball's presses fall on the
// beat only if they are put there.
std::vector<Placed> spikes(const std::vector<double>& xs) {
  std::vector<Placed> things;
  for (double x : xs) things.push_back({"O_ENEMIGO_01", x, kRowY});
  return things;
}

const std::vector<double> kOffBeatSpikes = {800, 1130, 1500, 1910, 2200};

LevelFigures measured(const fs::path& course, const fs::path& recording) {
  return measure_run(course.stem().string(), recording.string(), level_sound(1), course.string());
}

class BallCourse : public ::testing::Test {
 protected:
  ScratchDir dir;
  const fs::path course = write_course(dir, "ball_course", "O_BALL", spikes(kOffBeatSpikes), 3100);
  const fs::path plain = dir / "plain.txt";

  void SetUp() override {
    const Ran ran = find_run(dir, "--room-file " + quoted(course) + " --out " + quoted(plain));
    ASSERT_EQ(ran.status, 0) << ran.output;
  }
};

// Each press of the moved run starts on the beat, and no other on-beat frame of its window lies
// nearer the window's middle; the run still finishes, as the program plays it.
TEST_F(BallCourse, TheMoverPutsEachPressOnTheBeatNearestTheMiddleOfItsWindow) {
  ASSERT_LT(measured(course, plain).on_beat, 1.0) << "the search falls on the beat here by chance";
  const fs::path moved = dir / "moved.txt";
  const Ran ran = find_run(dir, "--room-file " + quoted(course) + " --centre " + quoted(plain) +
                                    " --out " + quoted(moved));
  ASSERT_EQ(ran.status, 0) << ran.output;
  EXPECT_NE(ran.output.find("finished"), std::string::npos) << ran.output;
  const LevelFigures f = measured(course, moved);
  EXPECT_DOUBLE_EQ(f.on_beat, 1.0) << read_file(moved);
  EXPECT_EQ(f.presses, measured(course, plain).presses);

  TempDir saves;
  Level level("", 0, "", saves.path, course.string());
  const SongBeats beats = song_beats(level.engine(), room_song(level.engine(), "R_BALL_COURSE"));
  PressTiming timing(level, level.snapshot(), 3);
  ASSERT_TRUE(timing.set_path(read_recording(moved.string()).held));
  for (std::size_t p : timing.presses()) {
    const auto lo = std::int64_t(p) - timing.reach(p, -1, kWindowReach);
    const auto hi = std::int64_t(p) + timing.reach(p, +1, kWindowReach);
    const double middle = (lo + hi) / 2.0;
    EXPECT_TRUE(beats.near(std::int64_t(p))) << "press at " << p;
    for (std::int64_t f = lo; f <= hi; ++f) {
      if (!beats.near(f)) continue;
      EXPECT_LE(std::abs(double(p) - middle), std::abs(double(f) - middle))
          << "press at " << p << ": frame " << f << " of its window " << lo << ".." << hi
          << " is nearer the middle";
    }
  }
}

// The wave's course: its presses are coupled (each climb starts where the last one left the
// wave), so moving the plain search's presses one at a time leaves one off the beat; the on-beat
// search finds another run with every press on it.
TEST(OnBeatSearch, FindsARunWithEveryPressOnTheBeatWhereMovingPressesCannot) {
  ScratchDir dir;
  const fs::path course =
      fs::path(RITMO_TEST_DIR).parent_path() / "forms" / "fixtures" / "air_wave.json";
  const fs::path plain = dir / "plain.txt", moved = dir / "moved.txt", on = dir / "on_beat.txt";
  const std::string room = "--room-file " + quoted(course);
  for (const std::string& args : {room + " --out " + quoted(plain),
                                  room + " --centre " + quoted(plain) + " --out " + quoted(moved),
                                  room + " --on-beat --out " + quoted(on)}) {
    const Ran ran = find_run(dir, args);
    ASSERT_EQ(ran.status, 0) << args << "\n" << ran.output;
  }
  EXPECT_LT(measured(course, moved).on_beat, 1.0) << read_file(moved);
  const LevelFigures f = measured(course, on);  // throws unless it finishes
  EXPECT_DOUBLE_EQ(f.on_beat, 1.0) << read_file(on);
  EXPECT_GT(f.presses, 0);
}

TEST_F(BallCourse, TheMoverRefusesARecordingThatDoesNotFinish) {
  const fs::path short_of = dir.write("short.txt", "40 down\n43 up\n");
  const fs::path out = dir / "out.txt";
  const Ran ran = find_run(dir, "--room-file " + quoted(course) + " --centre " +
                                    quoted(short_of) + " --out " + quoted(out));
  EXPECT_EQ(ran.status, 1);
  EXPECT_NE(ran.output.find(short_of.string() + " does not finish"), std::string::npos)
      << ran.output;
  EXPECT_FALSE(fs::exists(out));
}

// The robot runs to the marker, which does not take it: the search says so, with the frame, the
// column and the form, and so does the replay of a recording.
TEST(MissedLevelEnd, TheFormThatTheMarkerDoesNotTakeIsNamedWithWhereItMetIt) {
  ScratchDir dir;
  const fs::path course = write_course(dir, "robot_course", "O_ROBOT", {}, 2400);
  const Ran search = find_run(dir, "--room-file " + quoted(course) + " --budget 20000 --out " +
                                       quoted(dir / "none.txt"));
  EXPECT_EQ(search.status, 1);
  for (const char* said : {"frame ", "level column ",
                           "the form met the level-end marker as O_ROBOT, which it does not take",
                           "branches met the level-end marker in a form that it does not take"})
    EXPECT_NE(search.output.find(said), std::string::npos) << said << "\n" << search.output;
  EXPECT_FALSE(fs::exists(dir / "none.txt"));

  const Ran check = find_run(dir, "--room-file " + quoted(course) + " --check " +
                                      quoted(dir.write("idle.txt", "# no press\n")));
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.output.find("met the level-end marker as O_ROBOT, which it does not take"),
            std::string::npos)
      << check.output;
}

}  // namespace
}  // namespace ritmo::test
