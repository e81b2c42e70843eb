#pragma once
// The kind table: number, name, default sprite, solidity and depth of every numbered object kind.
// The layer that owns a kind's behaviour attaches its handlers; forms and front-end kinds get their
// number and name here and their sprites from their owners.
#include <string>
#include <vector>

namespace ritmo {

class Engine;

// Drawing order: larger depth is further behind.
inline constexpr int kDepthPictureBackground = 1000;
inline constexpr int kDepthSolidBackground = 990;
inline constexpr int kDepthParticles = 980;
inline constexpr int kDepthScenery = 970;
inline constexpr int kDepthDecoration = 10;
inline constexpr int kDepthTrail = 5;
inline constexpr int kDepthElement = 0;
inline constexpr int kDepthPlayer = -10;  // the forms' own depth
inline constexpr int kDepthEffect = -20;
inline constexpr int kDepthFlash = -1000;

struct KindTableEntry {
  int number;
  std::string name;
  std::string sprite;  // default sprite; empty: none, or set by the kind's owner
  bool solid;
  int depth;
};

// Every entry, ascending by number.
const std::vector<KindTableEntry>& kind_table();
// Defines every kind of the table with the engine (needs the sprites registered first).
void register_kind_table(Engine& engine);

}  // namespace ritmo
