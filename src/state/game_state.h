#pragma once
// GameState: every game-wide value, one record for the whole run, carried by the save slots.
// Arrays are used slot by slot; a slot outside an array reads 0 and a write there is dropped,
// so a bad index never reaches memory outside the record.
#include <array>
#include <string>

#include "platform/engine.h"

namespace ritmo {

template <int N>
struct Slots {
  std::array<int, N> v{};
  int& operator[](int i) {
    if (i >= 0 && i < N) return v[static_cast<std::size_t>(i)];
    scratch_ = 0;
    return scratch_;
  }
  int operator[](int i) const { return i >= 0 && i < N ? v[static_cast<std::size_t>(i)] : 0; }
  static constexpr int size() { return N; }

 private:
  int scratch_ = 0;
};

struct GameState : PersistentState {
  // level values (slot 0)
  Slots<1> velocidad, tema, fondo, fondos, grav, scala;
  int angle = 0;
  // progress
  Slots<16> player;                     // slots 1..15
  Slots<11> facil;                      // slots 1..10
  Slots<12> normal, medio, hard;        // slots 1..11
  Slots<2> coins;                       // slot 1
  Slots<5> amor;                        // slots 1..4
  Slots<12> logro;                      // slots 1..11
  Slots<2> final, gamefinal;            // slot 1
  Slots<1> ads, men;                    // slot 0
  // advertisement values
  int interLoading = 0, useTestAds = 0, bottomRight = 0;
  std::string bannerId;

  // The start-up defaults (all but angle, logro slot 11 and the advertisement values).
  void apply_startup_defaults();
  // The level reset of the level controller.
  void reset_level_values();

  nlohmann::json to_json() const override;
  std::string check(const nlohmann::json& value) const override;
  void from_json(const nlohmann::json& value) override;
};

// value + delta, held at the ends of the integer range: values whose range the game leaves open
// (ads, angle, coins) can come from a save at any size, and must not wrap around.
int add_without_wrap(int value, int delta);

// The game's one GameState, registered with the engine by register_state_kinds; it outlives the
// engine, and a later registration on the same engine (or one at the same address) replaces it.
GameState& game_state(Engine& engine);
GameState& register_game_state(Engine& engine);

}  // namespace ritmo
