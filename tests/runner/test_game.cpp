/*
 * Builds a tiny game out of event handlers that record what the engine did. Each engine has one
 * TestState, kept in a map under the engine's address; handlers reach it through test_state, and
 * the engine reports it as the registered state. register_test_game must therefore run before
 * test_state is used for that engine.
 */
#include "test_game.h"

#include <map>
#include <memory>

namespace ritmo::test {

namespace {

constexpr int kPlayer = 1, kAsker = 2, kMusic = 3, kRandom = 4, kEnder = 5;
// sound_play takes the name but sound_playing takes this number, so it must stay the number of
// S_SHORT, the one sound added below.
constexpr int kShortSound = 0;

// The map owns the states through pointers, so a state keeps its address while other engines are
// added.
std::map<const Engine*, std::unique_ptr<TestState>>& states() {
  static std::map<const Engine*, std::unique_ptr<TestState>> all;
  return all;
}

}  // namespace

nlohmann::json TestState::to_json() const {
  return {{"startup_defaults", startup_defaults}, {"held_frames", held_frames}, {"key", key},
          {"answers", answers}, {"short_playing", short_playing}};
}

// An empty string means the value is accepted. Only its outer type is checked here; a missing key
// makes at() throw in from_json.
std::string TestState::check(const nlohmann::json& value) const {
  return value.is_object() ? "" : "not an object";
}

void TestState::from_json(const nlohmann::json& value) {
  startup_defaults = value.at("startup_defaults");
  held_frames = value.at("held_frames");
  key = value.at("key");
  answers = value.at("answers").get<std::vector<int>>();
  short_playing = value.at("short_playing").get<std::vector<int>>();
}

// Throws std::out_of_range for an engine that was never registered, instead of making an empty
// state.
TestState& test_state(Engine& engine) { return *states().at(&engine); }

void register_test_game(Engine& engine) {
  auto& slot = states()[&engine];
  // Replaces any state left by an earlier engine at the same address, so counts start from zero.
  slot = std::make_unique<TestState>();
  engine.register_state(slot.get());
  const SpriteId dot = engine.add_sprite({"S_DOT", 10, 10, 5, 5, 1, 0, 0, 10, 10});
  engine.add_sound({"S_SHORT", 5});

  Kind& player = engine.define_kind(kPlayer, "O_PLAYER");
  player.sprite = dot;
  player.button_pressed = [](Engine& e, Instance& self) {
    self.x = e.pointer_x();
    self.y = e.pointer_y();
    self.set_hspeed(3);
  };
  player.button_held = [](Engine& e, Instance&) { ++test_state(e).held_frames; };
  player.key_released[27] = [](Engine& e, Instance&) { test_state(e).key = 27; };

  engine.define_kind(kAsker, "O_ASKER").step = [](Engine& e, Instance&) {
    if (e.frame() == 1 || e.frame() == 5 || e.frame() == 6)
      test_state(e).answers.push_back(e.question("again?") ? 1 : 0);
  };

  Kind& music = engine.define_kind(kMusic, "O_MUSIC");
  music.button_pressed = [](Engine& e, Instance&) { e.sound_play("S_SHORT", false); };
  // The end step comes after the input of the same frame, so the frame of the press already
  // records 1.
  music.end_step = [](Engine& e, Instance&) {
    test_state(e).short_playing.push_back(e.sound_playing(kShortSound) ? 1 : 0);
  };

  engine.define_kind(kRandom, "O_RANDOM").create = [](Engine& e, Instance& self) {
    self.x = e.random_real(0, 1000);
  };

  engine.define_kind(kEnder, "O_ENDER").step = [](Engine& e, Instance&) {
    if (e.frame() == 9) e.end_game();
  };
}

// The second member marks the state so that tests can see whether the startup defaults were
// applied.
GameSetup test_setup() {
  return {register_test_game, [](Engine& e) { test_state(e).startup_defaults = 1; },
          kRunnerFixtures / "assets"};
}

}  // namespace ritmo::test
