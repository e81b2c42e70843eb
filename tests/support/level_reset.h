#pragma once
// The level values as every level start leaves them, written out by name, so that the state's
// and the level controller's tests check the reset against the game's rule rather than against
// the reset itself.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "state/game_state.h"

namespace ritmo::test {

struct LevelValue {
  const char* name;  // slot 0 of an array, or a plain value
  int value;
};

inline constexpr LevelValue kLevelReset[] = {
    {"tema", 0}, {"fondo", 0}, {"fondos", 0}, {"velocidad", 1},
    {"scala", 0}, {"grav", 0}, {"angle", 0},
};

// The state's JSON form with the level values as the reset leaves them, and nothing else changed.
inline nlohmann::json with_level_reset(nlohmann::json state) {
  for (const LevelValue& v : kLevelReset) {
    nlohmann::json& field = state.at(v.name);
    (field.is_array() ? field.at(0) : field) = v.value;
  }
  return state;
}

inline void expect_level_reset(const GameState& gs) {
  const nlohmann::json state = gs.to_json();
  for (const LevelValue& v : kLevelReset) {
    const nlohmann::json& field = state.at(v.name);
    EXPECT_EQ(field.is_array() ? field.at(0) : field, v.value) << v.name;
  }
}

}  // namespace ritmo::test
