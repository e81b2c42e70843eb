#pragma once
// The services a backend gives the engine: audio, advertisements, dialogs, links, screen mode,
// effects and drawing. The engine keeps the game-visible state (the sound clock, the log); a
// backend only makes it seen and heard.
#include <string>

namespace ritmo {

enum class EffectType { Ellipse, Firework };
enum class EffectSize { Small, Medium, Large };

struct Effect {
  EffectType type = EffectType::Ellipse;
  EffectSize size = EffectSize::Small;
  int colour = 0xFFFFFF;  // blue in the top byte
  double x = 0, y = 0;
  bool above = false;     // above the instances, else below
};

// A draw command made by a draw handler, in room coordinates.
struct DrawText {
  double x = 0, y = 0;
  std::string text;
  int colour = 0xFFFFFF;
  double scale = 1;
  bool centred = false;
};

class Services {
 public:
  virtual ~Services() = default;
  virtual void audio_play(int sound, bool loop) = 0;
  virtual void audio_stop(int sound) = 0;
  virtual void ad_init(const std::string& unit_id) = 0;
  virtual void ad_load() = 0;
  virtual void ad_show() = 0;  // shows the loaded interstitial; does nothing when none is loaded
  virtual void message(const std::string& text) = 0;
  virtual bool question(const std::string& text) = 0;  // yes/no; modal
  virtual void open_link(const std::string& url) = 0;  // only called with http(s) addresses
  virtual void set_fullscreen(bool on) = 0;
  virtual void effect(const Effect& e) = 0;
};

// Does nothing: engine tests and tools that need no backend.
class NullServices : public Services {
 public:
  void audio_play(int, bool) override {}
  void audio_stop(int) override {}
  void ad_init(const std::string&) override {}
  void ad_load() override {}
  void ad_show() override {}
  void message(const std::string&) override {}
  bool question(const std::string&) override { return false; }
  void open_link(const std::string&) override {}
  void set_fullscreen(bool) override {}
  void effect(const Effect&) override {}
};

}  // namespace ritmo
