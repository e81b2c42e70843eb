#pragma once
// A small game of its own for the runner's tests, so that they depend on no game code.
//   O_PLAYER  jumps to the pointer when the button is pressed, then moves right; counts held
//             frames; remembers the last key released.
//   O_ASKER   asks a question on frames 1, 5 and 6 and keeps the answers.
//   O_MUSIC   starts S_SHORT (5 frames) on the press, and records each frame whether it plays.
//   O_RANDOM  takes a random x when created.
//   O_ENDER   ends the game on frame 9.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/startup.h"

namespace ritmo::test {

inline const std::filesystem::path kRunnerFixtures =
    std::filesystem::path(RITMO_TEST_DIR) / "fixtures";

struct TestState : PersistentState {
  int startup_defaults = 0;
  int held_frames = 0;
  int key = 0;
  std::vector<int> answers;
  std::vector<int> short_playing;

  nlohmann::json to_json() const override;
  std::string check(const nlohmann::json& value) const override;
  void from_json(const nlohmann::json& value) override;
};

void register_test_game(Engine& engine);
TestState& test_state(Engine& engine);

// The test game with the fixture assets.
GameSetup test_setup();

}  // namespace ritmo::test
