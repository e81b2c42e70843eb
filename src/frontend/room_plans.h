#pragma once
// Every room of the game as a plan, in room order, made from the level table: the first room,
// the menus, the level-select pages, the other screens, the level rooms and the practice rooms.
// The room files in assets/rooms/ are written from these plans (tools/make_rooms), and a test
// checks that the files still match them.
#include <string>
#include <vector>

namespace ritmo {

class Engine;

struct PlacedObject {
  std::string kind;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1, angle = 0;
};

struct RoomPlan {
  std::string name;
  int width = 960, height = 540;
  std::vector<PlacedObject> objects;  // in creation order
};

// Positions are worked out from the kinds' sprites (origin and mask), so the game's kinds must be
// registered on `engine`.
std::vector<RoomPlan> game_room_plans(const Engine& engine);

}  // namespace ritmo
