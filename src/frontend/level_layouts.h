#pragma once
// The designed layouts of the easy levels. Each level is written as a plan of short segments
// drawn on the 60-pixel grid (nine rows of a 540-pixel room), with the triggers placed between
// them; the composer turns a plan into the room's element instances. tools/make_rooms writes the
// level rooms from these layouts (the room files are what the game loads), tests/levels checks
// that the files still match, and tools/find_run finds the recorded run that finishes each one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ritmo {

class Engine;

inline constexpr int kLayoutGrid = 60;  // the design grid
inline constexpr int kLayoutRows = 9;   // a level room is nine cells high
inline constexpr int kLayoutHeight = kLayoutGrid * kLayoutRows;

struct LayoutObject {
  std::string kind;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1, angle = 0;
};

struct LevelLayout {
  std::string room;
  int width = 0, height = kLayoutHeight;
  LayoutObject form;    // the starting form, in the form column
  LayoutObject finish;  // the level-end marker O_FINAL_LEVEL
  LayoutObject reward;  // the reward marker O_FINAL_nn_0, a little right of the marker
  std::vector<LayoutObject> elements;  // blocks, hazards, triggers, ...: in creation order
};

// The easy level rooms that have a designed layout, in level order.
const std::vector<std::string>& designed_level_rooms();

// The layout of a designed room; nullopt for any other room. Positions are worked out from the
// kinds' sprites (origin and size), so the game's kinds must be registered on `engine`. An
// unknown kind in a plan is a fault of the plan and throws std::logic_error.
std::optional<LevelLayout> level_layout(const Engine& engine, std::string_view room);

}  // namespace ritmo
