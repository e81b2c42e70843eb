#pragma once
// Every room of the game as a plan, in room order, made from the level table and the level grids:
// the first room, the menus, the level-select pages, the other screens, the level rooms and the
// practice rooms.
// The room files in assets/rooms/ are written from these plans (tools/make_rooms), and a test
// checks that the files still match them.
#include <filesystem>
#include <string>
#include <vector>

#include "authoring/design_grid.h"
#include "authoring/placed_object.h"

namespace ritmo {

class Engine;

struct RoomPlan {
  std::string name;
  int width = kScreenWidth, height = kScreenHeight;
  std::vector<PlacedObject> objects;  // in creation order
};

// Positions are worked out from the kinds' sprites (origin and mask), so the game's kinds must be
// registered on `engine`. A bad level grid file throws LevelGridError.
std::vector<RoomPlan> game_room_plans(const Engine& engine);

// The practice room of level n on difficulty k as game_room_plans makes it, its level's grid file
// looked for in `grid_dir`: a level without one there gets the short layout (the ball on a floor
// of blocks, a checkpoint halfway, the practice end a few seconds in).
RoomPlan practice_room_plan(const Engine& engine, int n, int k, const std::filesystem::path& grid_dir);

}  // namespace ritmo
