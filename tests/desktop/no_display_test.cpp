// The game started where no window can open: it says why in one line, points to --headless, and
// exits at once with a failure instead of running unseen; --headless runs there all the same.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../support/scratch_dir.h"
#include "processes.h"

namespace ritmo {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct NoWindowCase {
  const char* what;
  const char* display;  // the DISPLAY the game is given
  const char* says;     // part of its one line
};

TEST(NoDisplay, TheGameSaysWhyInOneLineAndStopsAtOnce) {
  const NoWindowCase cases[] = {
      {"no display at all", "", "no display to open a window on"},
      {"a display no server answers", ":64999", "cannot open a window"},
  };
  for (const NoWindowCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Nothing of the test's own surroundings may offer another way to a window.
    const std::vector<std::string> env{std::string("DISPLAY=") + c.display, "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=",
                                       "SDL_AUDIODRIVER=dummy"};
    const test::ScratchDir saves;
    const test::RunResult run =
        test::run_program(RITMO_BINARY, {"--frames", "30", "--save-dir", saves.path().string()}, env, 20);
    ASSERT_FALSE(run.timed_out) << "the game waited with no window";
    EXPECT_NE(run.exit_code, 0);
    EXPECT_LT(run.seconds, 5);
    const std::vector<std::string> lines = lines_of(run.output);
    ASSERT_EQ(lines.size(), 1u) << run.output;
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
  }
}

TEST(NoDisplay, TheHeadlessRunNeedsNone) {
  const test::ScratchDir saves;
  const test::RunResult run = test::run_program(
      RITMO_BINARY, {"--headless", "--frames", "5", "--report", "/dev/null", "--save-dir", saves.path().string()},
      {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}, 20);
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 0) << run.output;
}

}  // namespace
}  // namespace ritmo
