// compose_levels: writes every room of the game into DIR, with the designed layouts of the easy
// levels in place of their short ones: the level frame of the room plan (controller, music,
// scenery, effects, size applier) stays, and the layout's elements, starting form, level-end
// marker, reward marker and goal point follow it.
//   compose_levels [DIR]     DIR defaults to the game's rooms folder
#include <cstdio>
#include <string>

#include "frontend/level_layouts.h"
#include "frontend/room_files.h"
#include "frontend/room_plans.h"
#include "game.h"
#include "platform/engine.h"

namespace {

using namespace ritmo;

PlacedObject placed(const LayoutObject& o) { return {o.kind, o.x, o.y, o.xscale, o.yscale, o.angle}; }

void apply_layout(RoomPlan& room, const LevelLayout& layout) {
  // The frame ends with the size applier; what follows it is the short layout.
  std::size_t frame_end = 0;
  while (frame_end < room.objects.size() && room.objects[frame_end].kind != "O_ZONA_SCALA") ++frame_end;
  room.objects.resize(frame_end + 1);
  room.width = layout.width;
  room.height = layout.height;
  for (const LayoutObject& o : layout.elements) room.objects.push_back(placed(o));
  room.objects.push_back(placed(layout.form));
  room.objects.push_back(placed(layout.finish));
  room.objects.push_back(placed(layout.reward));
  room.objects.push_back({"O_PARTICULA_01", 900, 250});
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : asset_dir() + "/rooms";
  try {
    Engine engine;
    register_game(engine);
    auto rooms = game_room_plans(engine);
    for (RoomPlan& room : rooms)
      if (auto layout = level_layout(engine, room.name)) apply_layout(room, *layout);
    if (const std::string error = write_room_files(rooms, dir); !error.empty()) {
      std::fprintf(stderr, "compose_levels: %s\n", error.c_str());
      return 1;
    }
    std::printf("compose_levels: %zu rooms written to %s\n", rooms.size(), dir.c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "compose_levels: %s\n", e.what());
    return 1;
  }
}
