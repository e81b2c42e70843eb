#pragma once
// The room files of assets/rooms/, written from the room plans or checked against them.
#include <filesystem>
#include <string>
#include <vector>

#include "authoring/room_plans.h"

namespace ritmo {

// Writes every room's file and rooms.json into `dir`. Empty on success, else what failed.
std::string write_room_files(const std::vector<RoomPlan>& rooms, const std::filesystem::path& dir);

// What in `dir` differs from the plans: missing or changed files, and room files that no plan
// makes. Empty when the folder matches.
std::vector<std::string> stale_room_files(const std::vector<RoomPlan>& rooms,
                                          const std::filesystem::path& dir);

}  // namespace ritmo
