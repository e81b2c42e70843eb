/*
 * Writes one JSON object piece by piece: the constructor opens it and its log array, logged
 * entries go straight to the stream, and finishing closes the array and appends the members built
 * from the engine's state at that moment. The calls must come in that order, with a single finish,
 * because the text is valid JSON only once the last brace is out. The stream is held by reference
 * and must outlive the writer.
 */
#include "platform/headless/report.h"

#include <ostream>

#include "platform/engine.h"

namespace ritmo {

namespace {

nlohmann::json sprite_name(const Engine& engine, SpriteId sprite) {
  // An id outside the engine's sprite range is reported as JSON null and never looked up.
  if (sprite < 0 || sprite >= engine.sprite_count()) return nullptr;
  return engine.sprite(sprite).name;
}

nlohmann::json describe(const Engine& engine, const Instance& inst) {
  return {
      {"id", inst.id},
      {"kind", engine.kind_of(inst).name},
      {"number", inst.kind},
      {"x", inst.x},
      {"y", inst.y},
      {"hspeed", inst.hspeed},
      {"vspeed", inst.vspeed},
      {"gravity", inst.gravity},
      {"gravity_direction", inst.gravity_direction},
      {"sprite", sprite_name(engine, inst.sprite)},
      {"image_index", inst.image_index},
      {"image_xscale", inst.image_xscale},
      {"image_yscale", inst.image_yscale},
      {"image_angle", inst.image_angle},
      {"image_blend", inst.image_blend},
      {"image_alpha", inst.image_alpha},
  };
}

// Texts from the game are UTF-8; a stray byte must not cost the whole report.
std::string text_of(const nlohmann::json& value, int indent) {
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

nlohmann::json make_report(Engine& engine, std::int64_t frames_run) {
  nlohmann::json instances = nlohmann::json::array();
  for (const Instance* inst : engine.instances()) instances.push_back(describe(engine, *inst));
  const View& view = engine.view();
  return {
      {"frames", frames_run},
      {"room", engine.room_name()},
      {"state", engine.state() ? engine.state()->to_json() : nlohmann::json::object()},
      {"instances", std::move(instances)},
      {"view", {{"x", view.x}, {"y", view.y}, {"angle", view.angle}}},
  };
}

ReportStream::ReportStream(std::ostream& out) : out_(out) { out_ << "{\n  \"log\": ["; }

void ReportStream::log(const nlohmann::json& entry) {
  // The comma goes before an entry, not after it, since the last entry can't be known while
  // streaming. Indent -1 keeps each entry on one line.
  out_ << (first_entry_ ? "\n    " : ",\n    ") << text_of(entry, -1);
  first_entry_ = false;
}

void ReportStream::finish(Engine& engine, std::int64_t frames_run) {
  // With no entries the array closes at once, as [].
  out_ << (first_entry_ ? "]" : "\n  ]");
  const nlohmann::json rest = make_report(engine, frames_run);
  for (const auto& [key, value] : rest.items()) {
    // One level deeper than the value's own layout; JSON text holds no raw line break.
    std::string text = text_of(value, 2);
    // The step of 3 passes the line break and the two spaces just inserted, so the same break
    // isn't found again.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 3))
      text.replace(at, 1, "\n  ");
    out_ << ",\n  " << nlohmann::json(key).dump() << ": " << text;
  }
  out_ << "\n}\n";
  out_.flush();
}

}  // namespace ritmo
