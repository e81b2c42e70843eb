// Sound clock, the backend's services, drawing commands and the platform log.
#include <iostream>

#include "platform/engine_impl.h"
#include "platform/web_link.h"

namespace ritmo {

namespace {

const char* effect_name(EffectType t) { return t == EffectType::Firework ? "firework" : "ellipse"; }

const char* size_name(EffectSize s) {
  switch (s) {
    case EffectSize::Small: return "small";
    case EffectSize::Medium: return "medium";
    case EffectSize::Large: return "large";
  }
  // Reached only by a value outside the enumeration, which is logged as small.
  return "small";
}

}  // namespace

// ---------------------------------------------------------------- sound

void Engine::sound_play(std::string_view name, bool loop) {
  // A negative number marks an unknown name; the call then ends before the table, the event log or
  // the backend hears of the sound.
  const int number = sound_number(name);
  if (number < 0) {
    report_error("unknown sound " + std::string(name));
    return;
  }
  // One entry per number: playing a sound that is already in the table replaces its start frame
  // and loop flag.
  impl_->playing[number] = {impl_->frame, loop};
  log_event({{"event", "sound_play"}, {"sound", std::string(name)}, {"loop", loop}});
  impl_->services->audio_play(number, loop);
}

void Engine::sound_stop(int number) {
  // With 3 sounds, 0 to 2 pass; -1 and 3 are reported.
  if (number < 0 || number >= static_cast<int>(impl_->sounds.size())) {
    report_error("unknown sound number " + std::to_string(number));
    return;
  }
  // Erasing a number that has no entry does nothing, so stopping a silent sound is still logged
  // and passed on.
  impl_->playing.erase(number);
  log_event({{"event", "sound_stop"}, {"sound", number}});
  impl_->services->audio_stop(number);
}

// Answers from the engine's own table and does not ask the backend.
bool Engine::sound_playing(int number) const { return impl_->playing.count(number) > 0; }

// ---------------------------------------------------------------- services

void Engine::ad_init(const std::string& unit_id) {
  log_event({{"event", "ad_init"}, {"id", unit_id}});
  impl_->services->ad_init(unit_id);
}

void Engine::ad_load() {
  log_event({{"event", "ad_load"}});
  impl_->services->ad_load();
}

void Engine::ad_show() {
  log_event({{"event", "ad_show"}});
  impl_->services->ad_show();
}

void Engine::message(const std::string& text) {
  log_event({{"event", "message"}, {"text", text}});
  impl_->services->message(text);
}

bool Engine::question(const std::string& text) {
  // Asked before it is logged, unlike the other services here, because the entry carries the
  // answer.
  const bool answer = impl_->services->question(text);
  log_event({{"event", "question"}, {"text", text}, {"answer", answer}});
  return answer;
}

void Engine::open_link(const std::string& url) {
  // Tested first, so a refused address leaves an error entry but no link event, and the backend
  // never gets it.
  if (!is_web_link(url)) {
    report_error("refused to open a link that is not an http or https address: " + url);
    return;
  }
  log_event({{"event", "link"}, {"url", url}});
  impl_->services->open_link(url);
}

void Engine::set_fullscreen(bool on) {
  // Keeps the state that was asked for; nothing is read back from the backend.
  impl_->fullscreen = on;
  log_event({{"event", "screen"}, {"fullscreen", on}});
  impl_->services->set_fullscreen(on);
}

bool Engine::fullscreen() const { return impl_->fullscreen; }

void Engine::effect(const Effect& e) {
  log_event({{"event", "effect"}, {"effect", effect_name(e.type)}, {"size", size_name(e.size)},
             {"colour", e.colour}, {"x", e.x}, {"y", e.y}, {"above", e.above}});
  impl_->services->effect(e);
}

void Engine::report_error(const std::string& text) {
  // Written even when logging is off, where log_event returns at once.
  std::cerr << "ritmo: " << text << '\n';
  log_event({{"event", "error"}, {"text", text}});
}

void Engine::log_event(nlohmann::json entry) {
  if (!impl_->logging) return;
  // Set on the entry's own copy, replacing any "frame" the caller put there.
  entry["frame"] = impl_->frame;
  // An entry goes to the sink or to the stored log, never both, so log() does not grow while a
  // sink is set.
  if (impl_->log_sink)
    impl_->log_sink(entry);
  else
    impl_->log.push_back(std::move(entry));
}

void Engine::set_log_sink(std::function<void(const nlohmann::json&)> sink) {
  // An empty function sends later entries back to the stored log; those already stored stay.
  impl_->log_sink = std::move(sink);
}

const nlohmann::json& Engine::log() const { return impl_->log; }

// ---------------------------------------------------------------- drawing

void Engine::draw_self(const Instance& inst) {
  if (inst.sprite == kNoSprite) return;
  // The cast drops the fraction: an image_index of 2.9 draws image 2.
  draw_sprite(inst.sprite, static_cast<int>(inst.image_index), inst.x, inst.y, inst.image_xscale,
              inst.image_yscale, inst.image_angle, inst.image_blend, inst.image_alpha);
}

void Engine::draw_sprite(SpriteId sprite, int image, double x, double y, double xscale,
                         double yscale, double angle, int blend, double alpha) {
  if (!impl_->in_draw) return;  // drawing happens only in the draw phase
  DrawItem item;
  item.type = DrawItem::Type::Sprite;
  // Depth is not a parameter: the item takes whatever draw_depth holds at the time of the call.
  item.depth = impl_->draw_depth;
  item.sprite = sprite;
  item.image = image;
  item.x = x;
  item.y = y;
  item.xscale = xscale;
  item.yscale = yscale;
  item.angle = angle;
  item.blend = blend;
  item.alpha = alpha;
  // Appended in call order to the list being built, which is not the one that draw_list() returns.
  impl_->draw_building.push_back(item);
}

void Engine::draw_text(const DrawText& text) {
  if (!impl_->in_draw) return;
  DrawItem item;
  item.type = DrawItem::Type::Text;
  item.depth = impl_->draw_depth;
  item.text = text;
  impl_->draw_building.push_back(std::move(item));
}

DrawSettings& Engine::draw_settings() { return impl_->draw_settings; }

const std::vector<DrawItem>& Engine::draw_list() const { return impl_->draw_list; }

}  // namespace ritmo
