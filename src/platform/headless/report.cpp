#include "platform/headless/report.h"

#include "platform/engine.h"

namespace ritmo {

namespace {

nlohmann::json sprite_name(const Engine& engine, SpriteId sprite) {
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
      {"log", engine.log()},
  };
}

}  // namespace ritmo
