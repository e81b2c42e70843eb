#pragma once
// The services of the window: sound through the mixer, the advertisement stand-in, dialogs drawn
// in the window, links in the browser, the full-screen switch and the effects. With scripted
// input nothing waits: questions take the script's answers, messages and cards are skipped.
#include <cstdint>
#include <string>

#include "platform/services.h"

namespace ritmo {

class Engine;
class InputScript;
class Window;
class Renderer;
class AudioOutput;
class Effects;

class DesktopServices : public Services {
 public:
  DesktopServices(const Engine& engine, Window& window, Renderer& renderer, AudioOutput& audio, Effects& effects);

  void configure(InputScript* script, bool ad_cards);
  bool quit_requested() const { return quit_; }
  // True once after the game waited for a dialog or a card, so the loop can take up its pace anew.
  bool take_waited();

  void audio_play(int sound, bool loop) override;
  void audio_stop(int sound) override;
  void ad_init(const std::string& unit_id) override;
  void ad_load() override;
  void ad_show() override;
  void message(const std::string& text) override;
  bool question(const std::string& text) override;
  void open_link(const std::string& url) override;
  void set_fullscreen(bool on) override;
  void effect(const Effect& e) override;

 private:
  template <class Modal>
  bool wait_for(Modal modal);

  const Engine& engine_;
  Window& window_;
  Renderer& renderer_;
  AudioOutput& audio_;
  Effects& effects_;
  InputScript* script_ = nullptr;
  bool ad_cards_ = true;
  bool quit_ = false;
  bool waited_ = false;
  // The stand-in interstitial: requested, then ready a moment later, then gone once shown.
  bool ad_requested_ = false;
  std::uint64_t ad_ready_at_ = 0;  // SDL ticks
};

}  // namespace ritmo
