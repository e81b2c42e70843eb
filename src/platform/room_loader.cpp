/*
 * Turns Tiled JSON maps into RoomDefs, and a list file into the rooms it names. Text passes
 * through parse_json to read_map, which checks the map's properties, finds the object layer and
 * reads its objects one by one. A failed check throws RoomError; read_map adds which property or
 * object it was, and parse_room turns it into nullopt and a message headed by the file. load_rooms
 * checks the whole list first, then runs load_room_file on several threads that share the engine,
 * and gathers the results in list order.
 */
#include "platform/room_loader.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/text_file.h"

namespace ritmo {

namespace {

using nlohmann::json;

// Counts the calling thread too.
constexpr unsigned kRoomLoadThreads = 8;

// Thrown inside one file's checks; the file boundary adds the file's name.
struct RoomError {
  std::string text;
};

// Both ends of the range are allowed values. The fallback is returned as it stands, without
// passing the range test.
struct NumberRule {
  const char* name;
  double low, high;
  bool whole;     // must be an integer
  bool required;  // else `fallback`
  double fallback;
};

// The map's own properties, in the order of RoomDef's fields.
constexpr NumberRule kMapNumbers[] = {
    {"width", 1, kMaxRoomSize, true, true, 0},
    {"height", 1, kMaxRoomSize, true, true, 0},
    {"view_x", -kMaxCoordinate, kMaxCoordinate, false, false, 0},
    {"view_y", -kMaxCoordinate, kMaxCoordinate, false, false, 0},
    {"view_width", 1, kMaxRoomSize, false, false, 960},
    {"view_height", 1, kMaxRoomSize, false, false, 540},
    {"view_angle", -kMaxAngle, kMaxAngle, false, false, 0},
};

// Read by position: read_object takes entry 0 for x and entry 1 for y, so the order matters.
constexpr NumberRule kObjectPosition[] = {
    {"x", -kMaxCoordinate, kMaxCoordinate, false, true, 0},
    {"y", -kMaxCoordinate, kMaxCoordinate, false, true, 0},
};

// Also read by position, in the order read_object fills the scales and the angle.
constexpr NumberRule kObjectProperties[] = {
    {"image_xscale", -kMaxScale, kMaxScale, false, false, 1},
    {"image_yscale", -kMaxScale, kMaxScale, false, false, 1},
    {"image_angle", -kMaxAngle, kMaxAngle, false, false, 0},
};

std::string format_number(double v) {
  // Prints 10000000 rather than 10000000.0 in messages. The 1e15 limit also keeps the cast within
  // long long.
  if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  return json(v).dump();
}

// A null pointer means the value is absent, which is an error only for a required number. A value
// that is present but of the wrong type is an error even when optional.
double check_number(const json* value, const NumberRule& rule) {
  if (!value) {
    if (rule.required) throw RoomError{std::string(rule.name) + " is missing"};
    return rule.fallback;
  }
  if (!value->is_number()) throw RoomError{std::string(rule.name) + " must be a number"};
  const double v = value->get<double>();
  // Needed before the range test: both of its comparisons are false for a NaN, which would pass.
  if (!std::isfinite(v)) throw RoomError{std::string(rule.name) + " is not a finite number"};
  // Tests the value, not how it is written: 960.0 passes as whole, 960.5 does not.
  if (rule.whole && v != std::floor(v))
    throw RoomError{std::string(rule.name) + " must be a whole number, not " + format_number(v)};
  if (v < rule.low || v > rule.high)
    throw RoomError{std::string(rule.name) + " " + format_number(v) + " is out of range " +
                    format_number(rule.low) + ".." + format_number(rule.high)};
  return v;
}

// Tiled keeps custom properties as an array of {"name", "type", "value"}.
const json* find_property(const json& owner, const std::string& name) {
  // The result points into `owner`, so it is good only while that JSON lives unchanged.
  auto it = owner.find("properties");
  if (it == owner.end()) return nullptr;
  if (!it->is_array()) throw RoomError{"properties must be an array"};
  const json* found = nullptr;
  // Goes on after a match, so that a second property of the same name or a malformed later entry
  // is still caught.
  for (const json& p : *it) {
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value"))
      throw RoomError{"each property needs a name and a value"};
    if (p["name"].get<std::string>() != name) continue;
    if (found) throw RoomError{name + " is given twice"};
    found = &p["value"];
  }
  return found;
}

// Null means the field is absent. A field holding JSON null gives a real pointer and fails the
// caller's type check instead.
const json* find_field(const json& owner, const char* name) {
  auto it = owner.find(name);
  return it == owner.end() ? nullptr : &*it;
}

std::string kind_name_of(const json& object) {
  // `type` wins when both are set; one that is empty or not a string falls through to `class`.
  for (const char* field : {"type", "class"}) {
    const json* v = find_field(object, field);
    if (v && v->is_string() && !v->get<std::string>().empty()) return v->get<std::string>();
  }
  return {};
}

// Index 3 with id 12 and kind wall gives "object 3 (id 12, wall)"; without the id it is "object 3
// (wall)", and with neither just "object 3".
std::string describe_object(std::size_t index, const json& object, const std::string& kind) {
  std::string where = "object " + std::to_string(index);
  if (const json* id = find_field(object, "id"); id && id->is_number_integer())
    where += " (id " + std::to_string(id->get<long long>()) +
             (kind.empty() ? ")" : ", " + kind + ")");
  else if (!kind.empty())
    where += " (" + kind + ")";
  return where;
}

// The errors thrown here do not say which object is meant; read_map puts that in front.
Placement read_object(const Engine& engine, const json& object) {
  if (!object.is_object()) throw RoomError{"is not a JSON object"};
  Placement p;
  const std::string kind = kind_name_of(object);
  if (kind.empty()) throw RoomError{"has no kind (set its type or class)"};
  p.kind = engine.kind_number(kind);
  if (p.kind < 0) throw RoomError{"unknown kind " + kind};
  p.x = check_number(find_field(object, "x"), kObjectPosition[0]);
  p.y = check_number(find_field(object, "y"), kObjectPosition[1]);
  p.image_xscale = check_number(find_property(object, "image_xscale"), kObjectProperties[0]);
  p.image_yscale = check_number(find_property(object, "image_yscale"), kObjectProperties[1]);
  p.image_angle = check_number(find_property(object, "image_angle"), kObjectProperties[2]);
  return p;
}

// Returns a reference into `map`, which must outlive its use.
const json& instance_layer(const json& map) {
  const json* layers = find_field(map, "layers");
  if (!layers) throw RoomError{"missing layers"};
  if (!layers->is_array()) throw RoomError{"layers must be an array"};
  const json* found = nullptr;
  for (const json& layer : *layers) {
    if (!layer.is_object()) throw RoomError{"each layer must be a JSON object"};
    const json* type = find_field(layer, "type");
    // A layer without a type is passed over like one of another type.
    if (!type || *type != "objectgroup") continue;
    // The search runs on past the first object layer to find a second, since two would leave the
    // creation order undecided.
    if (found) throw RoomError{"has more than one object layer; the instances go in one"};
    found = &layer;
  }
  if (!found) throw RoomError{"has no object layer (the layer of type objectgroup)"};
  const json* objects = find_field(*found, "objects");
  if (!objects) throw RoomError{"the object layer has no objects array"};
  if (!objects->is_array()) throw RoomError{"the object layer's objects must be an array"};
  return *objects;
}

RoomDef read_map(const Engine& engine, const json& map) {
  if (!map.is_object()) throw RoomError{"is not a Tiled map (a JSON object)"};
  RoomDef room;
  const json* name = find_property(map, "room");
  if (!name) throw RoomError{"missing map property room"};
  // The type is tested first because get<std::string>() throws on anything but a string.
  if (!name->is_string() || !valid_room_name(name->get<std::string>()))
    throw RoomError{"map property room must be a name of letters, digits and underscores"};
  room.name = name->get<std::string>();

  // Filled in the order of kMapNumbers; the fixed indexes below rely on it, so a change to the
  // table must be made there too.
  double v[std::size(kMapNumbers)];
  for (std::size_t i = 0; i < std::size(kMapNumbers); ++i) {
    try {
      v[i] = check_number(find_property(map, kMapNumbers[i].name), kMapNumbers[i]);
    } catch (const RoomError& e) {
      throw RoomError{"map property " + e.text};
    }
  }
  // The casts lose nothing: the rule has made sure of a whole number from 1 to 10000000, which
  // fits an int.
  room.width = static_cast<int>(v[0]);
  room.height = static_cast<int>(v[1]);
  room.view = View{v[2], v[3], v[4], v[5], v[6]};

  const json& objects = instance_layer(map);
  room.instances.reserve(objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const json& object = objects[i];
    try {
      room.instances.push_back(read_object(engine, object));
    } catch (const RoomError& e) {
      // An item that is not an object has no kind to name, so its message gives only the index.
      const std::string kind = object.is_object() ? kind_name_of(object) : std::string();
      // For example "object 3 (id 12, wall): x is missing", to which parse_room adds the file.
      throw RoomError{describe_object(i, object, kind) + ": " + e.text};
    }
  }
  return room;
}

std::optional<json> parse_json(const std::string& text, std::string& error) {
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    // Drop the library's "[json.exception...] " tag; keep the line and column.
    std::string what = e.what();
    // Skips the two characters of "] " as well, leaving the text from "parse error at line" on.
    if (auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
    error = "malformed JSON: " + what;
    return std::nullopt;
  }
}

}  // namespace

// load_rooms makes a file name from the room name; without slashes and dots it cannot lead out of
// the room directory.
bool valid_room_name(const std::string& name) {
  if (name.empty() || name.size() > 200) return false;
  // Taken as unsigned char because isalnum is undefined for negative values other than EOF, which
  // a plain char may hold.
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '_')) return false;
  return true;
}

std::optional<RoomDef> parse_room(const Engine& engine, const std::string& text,
                                  const std::string& file, std::string& error) {
  std::string why;
  auto map = parse_json(text, why);
  if (!map) {
    error = file + ": " + why;
    return std::nullopt;
  }
  // Both kinds of exception end here: RoomError from the checks above, and the JSON library's own.
  try {
    return read_map(engine, *map);
  } catch (const RoomError& e) {
    error = file + ": " + e.text;
  } catch (const json::exception& e) {
    error = file + ": " + e.what();
  }
  return std::nullopt;
}

std::optional<RoomDef> load_room_file(const Engine& engine, const std::filesystem::path& file,
                                      std::string& error) {
  std::string why;
  auto text = read_text_file(file, kMaxRoomFileBytes, why);
  if (!text) {
    error = file.string() + ": cannot read the room file: " + why;
    return std::nullopt;
  }
  return parse_room(engine, *text, file.string(), error);
}

std::optional<std::vector<RoomDef>> load_rooms(const Engine& engine,
                                               const std::filesystem::path& dir,
                                               std::string& error) {
  const std::filesystem::path list_file = dir / "rooms.json";
  const std::string list_name = list_file.string();
  std::string why;
  auto text = read_text_file(list_file, kMaxSmallFileBytes, why);
  if (!text) {
    error = list_name + ": cannot read the room list: " + why;
    return std::nullopt;
  }
  auto list = parse_json(*text, why);
  if (!list) {
    error = list_name + ": " + why;
    return std::nullopt;
  }
  // An empty list is refused, so a successful load holds at least one room.
  if (!list->is_array() || list->empty()) {
    error = list_name + ": must be a JSON array of room names, the first room first";
    return std::nullopt;
  }
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    if (!entry.is_string() || !valid_room_name(entry.get<std::string>())) {
      error = list_name + ": entry " + std::to_string(i) +
              " must be a room name of letters, digits and underscores";
      return std::nullopt;
    }
    names.push_back(entry.get<std::string>());
    if (!seen.insert(names.back()).second) {
      error = list_name + ": room " + names.back() + " is listed twice";
      return std::nullopt;
    }
  }
  // The room files are read on several threads, for the start-up's sake; the first bad one in
  // the list's order is the one reported, as if they were read one by one.
  std::vector<std::optional<RoomDef>> loaded(names.size());
  // Both vectors have their full size before a thread starts and do not grow, so the workers need
  // no lock: each writes only the slots whose index it drew.
  std::vector<std::string> errors(names.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // The atomic increment gives each index to one worker. With 3 names the draws 0, 1 and 2 load
    // files, and a draw of 3 or more ends that worker.
    for (std::size_t i; (i = next++) < names.size();) {
      const std::filesystem::path file = dir / (names[i] + ".json");
      loaded[i] = load_room_file(engine, file, errors[i]);
      if (loaded[i] && loaded[i]->name != names[i]) {
        errors[i] = file.string() + ": holds room " + loaded[i]->name + " but rooms.json lists it as " + names[i];
        // Emptying the slot is what marks the failure: the gathering loop looks at `loaded`, not
        // at `errors`.
        loaded[i].reset();
      }
    }
  };
  // hardware_concurrency() may return 0 when the count is unknown; the clamp makes that 1.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kRoomLoadThreads);
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too: 4 threads are 3 in the pool and this one.
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  // Must come before the results are read; the workers also hold references to this function's
  // locals.
  for (std::thread& t : pool) t.join();

  std::vector<RoomDef> rooms;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!loaded[i]) {
      // The first failure in list order discards the rooms that did load.
      error = errors[i];
      return std::nullopt;
    }
    rooms.push_back(std::move(*loaded[i]));
  }
  return rooms;
}

std::size_t place_room(std::vector<RoomDef>& rooms, RoomDef room) {
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    if (rooms[i].name == room.name) {
      // Replacing in place leaves the indexes of all rooms as they were.
      rooms[i] = std::move(room);
      return i;
    }
  }
  rooms.push_back(std::move(room));
  return rooms.size() - 1;
}

}  // namespace ritmo
