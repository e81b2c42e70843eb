// The whole-state snapshot that save slots hold: its writing, its check and its restoring.
#include <climits>
#include <limits>
#include <cmath>
#include <set>

#include "platform/engine_impl.h"
#include "platform/room_loader.h"

namespace ritmo {

namespace {

using nlohmann::json;

// What a loaded state is held to, so that the engine can go on from it for as long as it is played
// and the game's own next save passes this check again. Positions keep to the room files' bounds;
// a frame's move crosses at most the largest room; pulls stay within some hundred times the
// heaviest of the game; image frames stay far inside the integers they are drawn as. Angles and
// alpha only need to be finite: the engine reduces them where it uses them.
constexpr double kOpen = std::numeric_limits<double>::max();
constexpr double kMaxSpeed = kMaxRoomSize;
constexpr double kMaxPull = 1'000;
constexpr double kMaxImageFrame = 1'000'000;
// Ids grow by one per instance made: a game can make a billion instances a second for centuries
// before it reaches this, and it is exact in every JSON reader.
constexpr std::int64_t kMaxNextId = std::int64_t{1} << 53;

// The instance fields a snapshot holds, one row per field, with the largest magnitude loaded.
struct RealField {
  const char* name;
  double Instance::*member;
  double limit;
};
constexpr RealField kRealFields[] = {
    {"x", &Instance::x, kMaxCoordinate},
    {"y", &Instance::y, kMaxCoordinate},
    {"xprevious", &Instance::xprevious, kMaxCoordinate},
    {"yprevious", &Instance::yprevious, kMaxCoordinate},
    {"xstart", &Instance::xstart, kMaxCoordinate},
    {"ystart", &Instance::ystart, kMaxCoordinate},
    {"hspeed", &Instance::hspeed, kMaxSpeed},
    {"vspeed", &Instance::vspeed, kMaxSpeed},
    {"last_direction", &Instance::last_direction, kOpen},
    {"gravity", &Instance::gravity, kMaxPull},
    {"gravity_direction", &Instance::gravity_direction, kOpen},
    {"image_index", &Instance::image_index, kMaxImageFrame},
    {"image_speed", &Instance::image_speed, kMaxImageFrame},
    {"image_xscale", &Instance::image_xscale, kMaxScale},
    {"image_yscale", &Instance::image_yscale, kMaxScale},
    {"image_angle", &Instance::image_angle, kOpen},
    {"image_alpha", &Instance::image_alpha, kOpen},
};

struct IntField {
  const char* name;
  int Instance::*member;
};
constexpr IntField kIntFields[] = {
    {"image_blend", &Instance::image_blend},
    {"depth", &Instance::depth},
};

struct FlagField {
  const char* name;
  bool Instance::*member;
};
constexpr FlagField kFlagFields[] = {
    {"visible", &Instance::visible},
    {"outside", &Instance::outside},
};

struct ViewField {
  const char* name;
  double View::*member;
  double limit;
};
constexpr ViewField kViewFields[] = {
    {"x", &View::x, kMaxCoordinate},       {"y", &View::y, kMaxCoordinate},
    {"width", &View::width, kMaxRoomSize}, {"height", &View::height, kMaxRoomSize},
    {"angle", &View::angle, kOpen},
};

bool is_real(const json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

bool is_within(const json& v, double limit) {
  return is_real(v) && std::abs(v.get<double>()) <= limit;
}

// Empty when every field of the table is there and within its bound.
template <typename Fields>
std::string check_reals(const json& j, const Fields& fields, const std::string& where) {
  for (const auto& f : fields) {
    if (!j.contains(f.name) || !is_real(j[f.name]))
      return where + ": " + f.name + " is not a finite number";
    if (!is_within(j[f.name], f.limit))
      return where + ": " + f.name + " is out of range (at most " + json(f.limit).dump() +
             " either way)";
  }
  return {};
}

bool is_int(const json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  if (v.is_number_integer()) {
    const std::int64_t i = v.get<std::int64_t>();
    return i >= INT_MIN && i <= INT_MAX;
  }
  return false;
}

bool is_count(const json& v) {  // a non-negative 64-bit integer
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX);
  return v.is_number_integer() && v.get<std::int64_t>() >= 0;
}

std::string field_error(const std::string& where, const char* field, const char* what) {
  return where + ": " + field + " " + what;
}

}  // namespace

json Engine::snapshot() const {
  impl_->stop_deferring();  // every instance's motion as it stands
  impl_->unpark_all();
  const Impl& m = *impl_;
  json view = json::object();
  for (const ViewField& f : kViewFields) view[f.name] = m.view.*(f.member);
  json instances = json::array();
  for (const Instance* each : m.order) {
    const Instance& inst = *each;
    if (!inst.alive) continue;
    json j;
    j["id"] = inst.id;
    j["kind"] = inst.kind;
    j["kind_name"] = kind_of(inst).name;
    j["sprite"] = inst.sprite == kNoSprite ? std::string() : sprite(inst.sprite).name;
    for (const RealField& f : kRealFields) j[f.name] = inst.*(f.member);
    for (const IntField& f : kIntFields) j[f.name] = inst.*(f.member);
    for (const FlagField& f : kFlagFields) j[f.name] = inst.*(f.member);
    j["alarm"] = inst.alarm;
    j["var"] = inst.var;
    instances.push_back(std::move(j));
  }
  return {{"room", room_name()},
          {"frame", m.frame},
          {"next_id", m.next_id},
          {"random", m.random_state},
          {"view", view},
          {"state", m.state ? m.state->to_json() : json()},
          {"instances", instances}};
}

std::string Engine::check_snapshot(const json& snap) const {
  if (!snap.is_object()) return "not an object";
  const auto has = [&](const char* key) { return snap.contains(key); };
  for (const char* key : {"room", "frame", "next_id", "random", "view", "state", "instances"})
    if (!has(key)) return std::string("missing ") + key;
  if (!snap["room"].is_string() || room_index(snap["room"].get<std::string>()) < 0)
    return "unknown room";
  if (!is_count(snap["frame"])) return "frame is not a frame number";
  if (!is_count(snap["next_id"]) || snap["next_id"].get<std::int64_t>() < 1)
    return "next_id is not an instance id";
  if (snap["next_id"].get<std::int64_t>() > kMaxNextId)
    return "next_id leaves no room for new instances";
  if (!snap["random"].is_number_unsigned() && !is_count(snap["random"]))
    return "random is not a generator state";
  const json& view = snap["view"];
  if (!view.is_object()) return "view is not an object";
  if (std::string why = check_reals(view, kViewFields, "view"); !why.empty()) return why;
  if (view["width"].get<double>() <= 0 || view["height"].get<double>() <= 0) return "view has no size";
  if (impl_->state) {
    const std::string why = impl_->state->check(snap["state"]);
    if (!why.empty()) return "state: " + why;
  }
  const json& instances = snap["instances"];
  if (!instances.is_array()) return "instances is not an array";
  const std::int64_t next_id = snap["next_id"].get<std::int64_t>();
  std::int64_t last_id = 0;
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const json& j = instances[i];
    const std::string where = "instance " + std::to_string(i);
    if (!j.is_object()) return where + ": not an object";
    if (!j.contains("id") || !is_count(j["id"])) return where + ": id is not an instance id";
    const std::int64_t id = j["id"].get<std::int64_t>();
    // Creation order is id order; ids are unique and below the next one.
    if (id <= last_id || id >= next_id) return where + ": id out of order or range";
    last_id = id;
    if (!j.contains("kind") || !is_int(j["kind"]) || !find_kind(j["kind"].get<int>()))
      return where + ": unknown kind";
    if (!j.contains("kind_name") || !j["kind_name"].is_string() ||
        j["kind_name"].get<std::string>() != find_kind(j["kind"].get<int>())->name)
      return where + ": kind name does not match its number";
    if (!j.contains("sprite") || !j["sprite"].is_string()) return where + ": sprite is not a name";
    const std::string sprite_name = j["sprite"].get<std::string>();
    if (!sprite_name.empty() && sprite_id(sprite_name) == kNoSprite) return where + ": unknown sprite";
    if (std::string why = check_reals(j, kRealFields, where); !why.empty()) return why;
    for (const IntField& f : kIntFields)
      if (!j.contains(f.name) || !is_int(j[f.name])) return field_error(where, f.name, "is not an integer");
    for (const FlagField& f : kFlagFields)
      if (!j.contains(f.name) || !j[f.name].is_boolean()) return field_error(where, f.name, "is not true or false");
    if (!j.contains("alarm") || !j["alarm"].is_array() || j["alarm"].size() != kAlarmCount)
      return where + ": alarm is not a list of " + std::to_string(kAlarmCount);
    for (const json& a : j["alarm"])
      if (!is_int(a)) return where + ": alarm is not an integer";
    if (!j.contains("var") || !j["var"].is_array() || j["var"].size() != kVarCount)
      return where + ": var is not a list of " + std::to_string(kVarCount);
    for (const json& v : j["var"])
      if (!is_real(v)) return where + ": var is not a finite number";
  }
  return {};
}

// Trusts a snapshot that check_snapshot accepted. The frame counter goes on: it counts frames run.
void Engine::restore(const json& snap) {
  Impl& m = *impl_;
  m.end_all_instances();
  m.current_room = room_index(snap["room"].get<std::string>());
  for (const ViewField& f : kViewFields) m.view.*(f.member) = snap["view"][f.name].get<double>();
  m.random_state = snap["random"].get<std::uint64_t>();
  m.next_id = snap["next_id"].get<std::int64_t>();
  if (m.state) m.state->from_json(snap["state"]);
  for (const json& j : snap["instances"]) {
    Instance& inst = *m.pool.make();
    inst.id = j["id"].get<std::int64_t>();
    inst.kind = j["kind"].get<int>();
    const std::string sprite_name = j["sprite"].get<std::string>();
    inst.sprite = sprite_name.empty() ? kNoSprite : sprite_id(sprite_name);
    for (const RealField& f : kRealFields) inst.*(f.member) = j[f.name].get<double>();
    for (const IntField& f : kIntFields) inst.*(f.member) = j[f.name].get<int>();
    for (const FlagField& f : kFlagFields) inst.*(f.member) = j[f.name].get<bool>();
    for (int a = 0; a < kAlarmCount; ++a) inst.alarm[a] = j["alarm"][a].get<int>();
    for (int v = 0; v < kVarCount; ++v) inst.var[v] = j["var"][v].get<double>();
    m.add_member(*m.entry(inst.kind), &inst);  // ids ascend, as the check made sure
    ++m.live_count;
    m.order.push_back(&inst);
    m.order_kind.push_back(inst.kind);
    m.order_parked.push_back(0);
  }
}

}  // namespace ritmo
