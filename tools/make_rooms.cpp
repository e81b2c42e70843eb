// Writes the room files of assets/rooms/ from the room plans and the level grids of
// assets/levels/, or with --check tells whether the files still match them (exit 1 when they do
// not, or when a level grid file is bad).
//   make_rooms [--check] [DIR]     DIR defaults to the game's rooms folder
#include <cstdio>
#include <string>

#include "authoring/level_grid.h"
#include "authoring/room_files.h"
#include "authoring/room_plans.h"
#include "game.h"
#include "platform/engine.h"

int main(int argc, char** argv) {
  bool check = false;
  std::string dir = ritmo::asset_dir() + "/rooms";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      check = true;
    } else if (arg == "--help") {
      std::printf("usage: make_rooms [--check] [DIR]\n");
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "make_rooms: unknown flag %s\nusage: make_rooms [--check] [DIR]\n",
                   arg.c_str());
      return 2;
    } else {
      dir = arg;
    }
  }

  ritmo::Engine engine;
  ritmo::register_game(engine);
  std::vector<ritmo::RoomPlan> rooms;
  try {
    rooms = ritmo::game_room_plans(engine);
  } catch (const ritmo::LevelGridError& e) {
    std::fprintf(stderr, "make_rooms: %s\n", e.what());
    return 1;
  }
  if (check) {
    const auto problems = ritmo::stale_room_files(rooms, dir);
    for (const std::string& p : problems) std::fprintf(stderr, "%s/%s\n", dir.c_str(), p.c_str());
    if (!problems.empty()) {
      std::fprintf(stderr, "make_rooms: run make_rooms to write the rooms again\n");
      return 1;
    }
    return 0;
  }
  if (const std::string error = ritmo::write_room_files(rooms, dir); !error.empty()) {
    std::fprintf(stderr, "make_rooms: %s\n", error.c_str());
    return 1;
  }
  std::printf("make_rooms: %zu rooms written to %s\n", rooms.size(), dir.c_str());
  return 0;
}
