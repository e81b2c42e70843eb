// The fuzz targets over inputs kept in the project: every input that once made a target fail
// (fuzz/regressions/<target>/) and one of the game's own files for each target, so that a target's
// own checks never refuse what the game ships. A failing input aborts this program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game.h"
#include "platform/engine.h"
#include "platform/startup.h"
#include "targets.h"

namespace ritmo {
namespace {

namespace fs = std::filesystem;

struct FuzzInput {
  std::string target;
  fs::path file;
};

std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<FuzzInput> regressions() {
  std::vector<FuzzInput> inputs;
  for (const fuzz::Target& t : fuzz::kTargets) {
    const fs::path dir = fs::path(RITMO_FUZZ_DIR) / "regressions" / t.name;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(dir, ec))
      if (f.is_regular_file()) inputs.push_back({t.name, f.path()});
  }
  std::sort(inputs.begin(), inputs.end(),
            [](const FuzzInput& a, const FuzzInput& b) { return a.file < b.file; });
  return inputs;
}

class FuzzRegression : public testing::TestWithParam<FuzzInput> {};

TEST_P(FuzzRegression, RunsThroughItsTarget) {
  const fuzz::Target* target = fuzz::find_target(GetParam().target);
  ASSERT_NE(target, nullptr) << "no fuzz target " << GetParam().target;
  const std::string input = read_all(GetParam().file);
  ASSERT_FALSE(input.empty() && fs::file_size(GetParam().file) != 0) << GetParam().file;
  target->run(input);
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzRegression, testing::ValuesIn(regressions()),
                         [](const testing::TestParamInfo<FuzzInput>& info) {
                           std::string name = info.param.target + "_" + info.param.file.stem().string();
                           std::replace_if(name.begin(), name.end(),
                                           [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                                           '_');
                           return name;
                         });

// The game's own save of a room, a little way in.
std::string game_save() {
  Engine engine;
  register_game(engine);
  EXPECT_EQ(load_game_data(engine, asset_dir(), "", nullptr), "");
  engine.start(0);
  for (int f = 0; f < 10; ++f) engine.step_frame();
  return engine.snapshot().dump();
}

TEST(FuzzTargets, TakeTheGamesOwnFiles) {
  const fs::path assets = asset_dir();
  const struct {
    const char* target;
    std::string input;
  } cases[] = {
      {"room_file", read_all(assets / "rooms" / "R_INICIO.json")},
      {"input_script", read_all(assets / "replays" / "R_FORCE_D.txt")},
      {"settings", read_all(assets / "settings.json")},
      {"command_line", std::string("--headless\0--room\0R_INICIO\0--frames=30", 38)},
      {"save_slot", game_save()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    ASSERT_FALSE(c.input.empty());
    EXPECT_TRUE(fuzz::find_target(c.target)->run(c.input));
  }
  // And what they must refuse, they refuse.
  EXPECT_FALSE(fuzz::find_target("settings")->run("{\"ad_unit_id\": \"x\", \"rating_url\": \"file:///etc\"}"));
  EXPECT_FALSE(fuzz::find_target("command_line")->run(std::string("--headless\0--input\0/dev/zero", 28)));
}

}  // namespace
}  // namespace ritmo
