/*
 * Builds the whole content of the rooms folder in memory, then either writes it out or compares it
 * with the disk. Both public functions start from expected_files, so writer and check can't
 * disagree about names or text. Writing stops at the first failure and leaves earlier files in
 * place; checking collects every problem.
 */
#include "authoring/room_files.h"

#include <fstream>
#include <map>

#include "authoring/tiled_map.h"
#include "platform/text_file.h"

namespace ritmo {

namespace {

namespace fs = std::filesystem;

// Every file of the folder by name, with its text.
std::map<std::string, std::string> expected_files(const std::vector<RoomPlan>& rooms) {
  // Sorted by name, so problems come out in name order, not room order.
  std::map<std::string, std::string> files;
  files["rooms.json"] = room_list_text(rooms);
  for (const RoomPlan& room : rooms) files[room.name + ".json"] = tiled_map_text(room);
  return files;
}

}  // namespace

std::string write_room_files(const std::vector<RoomPlan>& rooms, const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return dir.string() + ": " + ec.message();
  for (const auto& [name, text] : expected_files(rooms)) {
    const fs::path file = dir / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the test below also catches a failure in the last bytes.
    out.close();
    if (!out) return file.string() + ": cannot be written";
  }
  return {};
}

std::vector<std::string> stale_room_files(const std::vector<RoomPlan>& rooms, const fs::path& dir) {
  std::vector<std::string> problems;
  const auto files = expected_files(rooms);
  for (const auto& [name, text] : files) {
    std::string error;
    const auto on_disk = read_text_file(dir / name, kMaxRoomFileBytes, error);
    if (!on_disk)
      problems.push_back(name + ": missing");
    else if (*on_disk != text)
      problems.push_back(name + ": differs from its plan");
  }
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    // rooms.json is itself a key of the map, so it isn't reported here.
    if (entry.path().extension() == ".json" && !files.count(name))
      problems.push_back(name + ": no plan makes it");
  }
  if (ec) problems.push_back(dir.string() + ": " + ec.message());
  return problems;
}

}  // namespace ritmo
