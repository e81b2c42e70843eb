#pragma once
// The designed level rooms. Each is drawn in a grid file, assets/levels/ROOM.txt; the composer
// turns the grid into the room's element instances, stands the starting form in the form column
// and adds the level-end marker, the reward marker and the floor after them. tools/make_rooms
// writes the level rooms from these layouts (the room files are what the game loads), tests/levels
// checks that the files still match, and tools/find_run finds the recorded run that finishes each.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/design_grid.h"
#include "authoring/level_grid.h"
#include "authoring/placed_object.h"

namespace ritmo {

class Engine;

struct LevelLayout {
  std::string room;
  int width = 0, height = kScreenHeight;
  PlacedObject form;    // the starting form, in the form column
  PlacedObject finish;  // the level-end marker O_FINAL_LEVEL (the final level: its goal O_SANS)
  PlacedObject reward;  // the level's reward marker, a little right of the level-end marker;
                        // no kind in the final level
  std::vector<PlacedObject> elements;  // blocks, hazards, triggers, ...: in creation order
  std::vector<PlacedObject> checkpoints;  // the practice room's only: the level room has none
};

// assets/levels/
std::filesystem::path level_grid_dir();

// The level rooms that have a grid file in `dir`, in room order, then the final level R_DEAFULT
// if it has one. A grid file that is named after no level room nor the final level throws
// LevelGridError.
std::vector<std::string> designed_level_rooms(const std::filesystem::path& dir = level_grid_dir());

// The layout of a designed room, the final level among them; nullopt for a room without a grid
// file. The final level ends at its goal O_SANS, with no reward marker. Positions are worked out
// from the kinds' sprites (origin and size), so the game's kinds must be registered on `engine`.
// A bad grid file throws LevelGridError.
std::optional<LevelLayout> level_layout(const Engine& engine, std::string_view room,
                                        const std::filesystem::path& dir = level_grid_dir());

// The level that `grid` draws, ending at the marker `finish` and then the reward marker `reward`
// (none when empty); `room` is left empty. A kind that the game does not have throws
// LevelGridError at the line that names it.
LevelLayout compose_level(const Engine& engine, const LevelGrid& grid, const std::string& reward,
                          const std::string& finish = "O_FINAL_LEVEL");

}  // namespace ritmo
