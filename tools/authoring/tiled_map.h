#pragma once
// Room plans as Tiled JSON maps, the format of the room files, so that they open in the editor.
#include <string>
#include <vector>

#include "authoring/room_plans.h"

namespace ritmo {

// The text of the room's file.
std::string tiled_map_text(const RoomPlan& room);
// The text of rooms.json: the room names in room order.
std::string room_list_text(const std::vector<RoomPlan>& rooms);

}  // namespace ritmo
