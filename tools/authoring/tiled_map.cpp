/*
 * Turns a room plan into the text of a Tiled map: one object layer whose point objects are the
 * room's instances, with the room's name, exact size and view kept as map properties. object_of
 * builds each instance, and number and property shape the values. The text depends on the plan
 * alone, so stale files can be found by comparing text.
 */
#include "authoring/tiled_map.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "authoring/design_grid.h"

namespace ritmo {

namespace {

using nlohmann::json;

constexpr int kTile = kGrid;  // Tiled's tiles are the design grid's cells

// Whole numbers are written as integers, as Tiled writes them.
json number(double v) {
  // The bound keeps the cast within long long: 480.0 becomes 480, while 2.5 and very large values
  // stay floating point.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return static_cast<long long>(v);
  return v;
}

json property(const std::string& name, const char* type, json value) {
  return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// Instances are point objects: Tiled shows them where the instance stands.
json object_of(const PlacedObject& p, int id) {
  // The rotation stays 0 even for a turned instance; its angle goes into the image_angle property.
  json o = {{"id", id},         {"name", ""},   {"type", p.kind}, {"x", number(p.x)},
            {"y", number(p.y)}, {"width", 0},   {"height", 0},    {"point", true},
            {"rotation", 0},    {"visible", true}};
  // Only values that differ from PlacedObject's defaults are written, so a plain instance has no
  // properties key at all.
  json props = json::array();
  if (p.angle != 0) props.push_back(property("image_angle", "float", number(p.angle)));
  if (p.xscale != 1) props.push_back(property("image_xscale", "float", number(p.xscale)));
  if (p.yscale != 1) props.push_back(property("image_yscale", "float", number(p.yscale)));
  if (!props.empty()) o["properties"] = std::move(props);
  return o;
}

}  // namespace

std::string tiled_map_text(const RoomPlan& room) {
  json objects = json::array();
  // Ids count from 1 in creation order: three objects get 1 to 3, and nextobjectid is then 4.
  for (std::size_t i = 0; i < room.objects.size(); ++i)
    objects.push_back(object_of(room.objects[i], static_cast<int>(i) + 1));
  json layer = {{"draworder", "index"}, {"id", 1},        {"name", "instances"},
                {"objects", objects},   {"opacity", 1},   {"type", "objectgroup"},
                {"visible", true},      {"x", 0},         {"y", 0}};
  // Width and height here count tiles, rounded up: a room 40 * kTile + 1 wide gives 41. The
  // properties hold the unrounded size.
  json map = {
      {"compressionlevel", -1},
      {"width", (room.width + kTile - 1) / kTile},
      {"height", (room.height + kTile - 1) / kTile},
      {"infinite", false},
      {"layers", json::array({layer})},
      {"nextlayerid", 2},
      {"nextobjectid", static_cast<int>(room.objects.size()) + 1},
      {"orientation", "orthogonal"},
      {"properties", json::array({property("height", "int", room.height),
                                  property("room", "string", room.name),
                                  property("view_angle", "float", 0),
                                  property("view_height", "int", 540),
                                  property("view_width", "int", 960),
                                  property("view_x", "float", 0),
                                  property("view_y", "float", 0),
                                  property("width", "int", room.width)})},
      {"renderorder", "right-down"},
      {"tiledversion", "1.10.2"},
      {"tileheight", kTile},
      {"tilewidth", kTile},
      {"tilesets", json::array()},
      {"type", "map"},
      {"version", "1.10"},
  };
  // Changing the indent or the final newline makes every room file on disk count as different
  // until it is rewritten.
  return map.dump(1) + "\n";
}

std::string room_list_text(const std::vector<RoomPlan>& rooms) {
  std::string text = "[\n";
  // Keeps the order of the plans, with no comma after the last name.
  for (std::size_t i = 0; i < rooms.size(); ++i)
    text += " \"" + rooms[i].name + "\"" + (i + 1 < rooms.size() ? ",\n" : "\n");
  return text + "]\n";
}

}  // namespace ritmo
