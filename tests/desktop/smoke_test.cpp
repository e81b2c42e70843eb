// The real game in its window, under an X server of the test's own: it runs, draws the room and
// writes the last frame; a scripted run never waits for a dialog.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "processes.h"

namespace ritmo {
namespace {

namespace fs = std::filesystem;

class DesktopSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string xvfb = test::PrivateXServer::find_binary();
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (make deps installs it)";
    const std::string error = x_.start(xvfb);
    ASSERT_TRUE(error.empty()) << error;
    dir_ = fs::temp_directory_path() / ("ritmo_desktop_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Sound goes to the dummy driver unless `audio_file` names a file to write it to.
  test::RunResult run_game(std::vector<std::string> args, double limit = 60, const fs::path& audio_file = {}) {
    args.insert(args.end(), {"--save-dir", (dir_ / "saves").string()});
    // No sound card here: a stand-in driver takes the sound, as a real one would. In checked
    // builds the leak report is off for the child: a bare SDL window on X leaves a few blocks of
    // D-Bus and X11 memory to the end; the game's own pieces are leak-checked in this process.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asan_options = std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
    std::vector<std::string> env{"DISPLAY=" + x_.display(), asan_options};
    if (audio_file.empty()) {
      env.push_back("SDL_AUDIODRIVER=dummy");
    } else {
      env.push_back("SDL_AUDIODRIVER=disk");
      env.push_back("SDL_DISKAUDIOFILE=" + audio_file.string());
    }
    return test::run_program(RITMO_BINARY, args, env, limit);
  }
  static std::string fixture(const char* name) { return std::string(RITMO_TEST_DIR) + "/fixtures/" + name; }

  test::PrivateXServer x_;
  fs::path dir_;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB
  std::uint32_t at(int x, int y) const { return rgb[std::size_t(y) * width + x]; }
};

Picture load_bmp(const fs::path& path) {
  Picture p;
  SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
  if (!loaded) return p;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return p;
  p.width = s->w;
  p.height = s->h;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) p.rgb.push_back(row[x] & 0xFFFFFF);
  }
  SDL_FreeSurface(s);
  return p;
}

// How much of a band of rows is one colour, and how many colours it has.
struct BandStats {
  double commonest_share = 0;
  std::size_t colours = 0;
};
BandStats band(const Picture& p, int y0, int y1) {
  std::map<std::uint32_t, int> counts;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < p.width; ++x) ++counts[p.at(x, y)];
  int most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  return {double(most) / (double(y1 - y0) * p.width), counts.size()};
}

TEST_F(DesktopSmoke, TheGameDrawsTheRoomPlaysItsSongAndWritesItsLastFrame) {
  const fs::path shot = dir_ / "shot.bmp", audio = dir_ / "audio.raw";
  const test::RunResult run = run_game(
      {"--room-file", fixture("R_DESKTOP_SMOKE.json"), "--frames", "60", "--screenshot", shot.string()}, 60, audio);
  ASSERT_FALSE(run.timed_out) << run.output;
  ASSERT_EQ(run.exit_code, 0) << run.output;
  // 60 frames at 30 per second take two seconds: the loop keeps the pace, neither races nor crawls.
  EXPECT_GT(run.seconds, 1.8);
  EXPECT_LT(run.seconds, 20);

  const Picture p = load_bmp(shot);
  ASSERT_EQ(p.width, 960);
  ASSERT_EQ(p.height, 540);
  const BandStats whole = band(p, 0, 540);
  EXPECT_LT(whole.commonest_share, 0.5) << "mostly one colour: the room is not drawn";
  EXPECT_GT(whole.colours, 50u);
  // The room's floor of blocks, outlined and bevelled, lies along the bottom row of the grid,
  // under a sky of another colour.
  const BandStats floor = band(p, 480, 540);
  EXPECT_LT(floor.commonest_share, 0.8);
  EXPECT_GE(floor.colours, 4u);
  EXPECT_NE(p.at(10, 30), p.at(10, 500)) << "sky and floor look the same";

  // The room's music object started its song: the sound card got about two seconds of it
  // (mono 32-bit float samples, as the game asks for).
  std::ifstream in(audio, std::ios::binary);
  std::vector<float> samples;
  for (float v; in.read(reinterpret_cast<char*>(&v), sizeof v);) samples.push_back(v);
  EXPECT_GT(samples.size(), std::size_t(44100));
  double energy = 0;
  for (float v : samples) energy += double(v) * v;
  EXPECT_GT(samples.empty() ? 0 : std::sqrt(energy / double(samples.size())), 0.02) << "the song was not heard";
}

TEST_F(DesktopSmoke, AScriptedRunAnswersTheQuestionFromItsFileAndNeverWaits) {
  const std::string room = fixture("R_DESKTOP_QUESTION.json");
  // The room asks the rating question in its first frames: see it in the headless log.
  const fs::path report = dir_ / "report.json";
  const test::RunResult headless =
      run_game({"--headless", "--room-file", room, "--frames", "10", "--report", report.string()});
  ASSERT_EQ(headless.exit_code, 0) << headless.output;
  std::ifstream in(report);
  const nlohmann::json log = nlohmann::json::parse(in)["log"];
  bool asked = false;
  for (const auto& e : log) asked = asked || e.value("event", "") == "question";
  ASSERT_TRUE(asked) << "the fixture no longer asks the question";

  // In the window, unanswered, that question would wait for the player; with a script it may not.
  const fs::path script = dir_ / "input.txt";
  std::ofstream(script) << "0 answer yes\n";
  const test::RunResult run = run_game({"--room-file", room, "--frames", "45", "--input", script.string()}, 30);
  EXPECT_FALSE(run.timed_out) << "the scripted run waited for a dialog";
  EXPECT_EQ(run.exit_code, 0) << run.output;
}

TEST_F(DesktopSmoke, WithoutSoundTheGameSaysSoInOneLineAndPlaysOn) {
  // A driver SDL does not have never gives sound; ALSA without a card would talk at length, and
  // with a card says nothing.
  const struct {
    const char* driver;
    bool surely_silent;
  } cases[] = {{"no-such-driver", true}, {"alsa", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driver);
    const test::RunResult run = test::run_program(
        RITMO_BINARY, {"--room-file", fixture("R_DESKTOP_SMOKE.json"), "--frames", "5", "--save-dir", (dir_ / "saves").string()},
        {"DISPLAY=" + x_.display(), std::string("SDL_AUDIODRIVER=") + c.driver, "ASAN_OPTIONS=detect_leaks=0"}, 30);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    if (c.surely_silent || !run.output.empty()) EXPECT_EQ(run.output, "ritmo: no sound\n");
  }
}

}  // namespace
}  // namespace ritmo
