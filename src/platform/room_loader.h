#pragma once
// Rooms from files in Tiled's JSON map format, so that every room opens in the Tiled editor.
//
// A room file is a Tiled map. Its custom map properties give `room` (the name), `width` and
// `height` in pixels, and optionally `view_x`, `view_y`, `view_width`, `view_height`, `view_angle`
// (default: the 960x540 view at (0, 0), unturned). Tiled's own map fields (version, orientation,
// tile size, tilesets, width and height in tiles, ...) are ignored. Exactly one layer of type
// "objectgroup" holds the instances, in creation order; layers of other types are ignored.
// Each object names its kind in `type` (or `class`, as some Tiled versions write it); its `x`, `y`
// are the instance's position as they stand (not Tiled's top-left corner of a rectangle); the
// optional custom properties `image_xscale`, `image_yscale`, `image_angle` give scale and angle.
//
// rooms.json, next to the room files, is a JSON array of room names in room order; the room named
// NAME lives in NAME.json. Room names are letters, digits and underscores.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/room.h"

namespace ritmo {

class Engine;

// Bounds for every number a room holds: wide enough for any level, narrow enough that positions
// and sizes stay exact in the engine's arithmetic. A loaded save is held to the same.
inline constexpr double kMaxRoomSize = 10'000'000;
inline constexpr double kMaxCoordinate = 10'000'000;
inline constexpr double kMaxScale = 1'000;
inline constexpr double kMaxAngle = 1'000'000;

// Kind names are resolved through the engine's kinds, so register the kinds first.
// On failure each returns nullopt and sets `error` to a message that starts with the file's name
// and, for a bad object, names the object (its index in creation order, Tiled id and kind).
std::optional<RoomDef> parse_room(const Engine& engine, const std::string& text,
                                  const std::string& file, std::string& error);
std::optional<RoomDef> load_room_file(const Engine& engine, const std::filesystem::path& file,
                                      std::string& error);
// Every room that `dir`/rooms.json lists, in its order.
std::optional<std::vector<RoomDef>> load_rooms(const Engine& engine,
                                               const std::filesystem::path& dir,
                                               std::string& error);

// Puts `room` in place of the room of the same name (keeping the room order), else after the
// others. Returns its index.
std::size_t place_room(std::vector<RoomDef>& rooms, RoomDef room);

bool valid_room_name(const std::string& name);

}  // namespace ritmo
