/*
 * Answers the engine's requests by passing them to the audio, the window and the effects, or by
 * running a modal card or dialog inside the call. Whatever waits goes through wait_for, which
 * leaves two flags for the main loop: one that the game stood still, one that the player asked to
 * quit. The script and the quit flag are checked before a modal opens.
 */
#include "platform/sdl/desktop_services.h"

#include <SDL.h>

#include <iostream>
#include <string_view>

#include "platform/engine.h"
#include "platform/input_script.h"
#include "platform/web_link.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/effects.h"
#include "platform/sdl/modal.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"

namespace ritmo {

namespace {

constexpr std::uint64_t kAdLoadMillis = 1000;  // a stand-in interstitial is ready this long after its request
constexpr double kAdCardSeconds = 3;

}  // namespace

DesktopServices::DesktopServices(const Engine& engine, Window& window, Renderer& renderer, AudioOutput& audio,
                                 Effects& effects)
    : engine_(engine), window_(window), renderer_(renderer), audio_(audio), effects_(effects) {}

void DesktopServices::configure(InputScript* script, bool ad_cards) {
  script_ = script;
  ad_cards_ = ad_cards;
}

// Reading clears the flag, so one wait restarts the loop's clock once.
bool DesktopServices::take_waited() {
  const bool w = waited_;
  waited_ = false;
  return w;
}

// Blocks until the modal ends. Quitting counts as a no, and quit_ is never cleared, so later
// dialogs and cards do not open.
template <class Modal>
bool DesktopServices::wait_for(Modal modal) {
  // The game's sound clock stands still while it waits, so the music does too.
  audio_.pause(true);
  const ModalResult result = modal();
  audio_.pause(false);
  waited_ = true;
  if (result.quit) quit_ = true;
  return result.yes && !result.quit;
}

void DesktopServices::audio_play(int sound, bool loop) { audio_.play(sound, loop); }
void DesktopServices::audio_stop(int sound) { audio_.stop(sound); }

void DesktopServices::ad_init(const std::string&) {}

void DesktopServices::ad_load() {
  // A repeated request does not push back the moment the first one is ready.
  if (ad_requested_) return;
  ad_requested_ = true;
  ad_ready_at_ = SDL_GetTicks64() + kAdLoadMillis;
}

void DesktopServices::ad_show() {
  // Requested at tick 5000, the card is ready at 6000: a call at 5999 returns and keeps the
  // request.
  if (!ad_requested_ || SDL_GetTicks64() < ad_ready_at_) return;  // nothing loaded yet
  // The request is spent even when no card is drawn below, so the next one needs a new ad_load in
  // every mode.
  ad_requested_ = false;
  if (!ad_cards_ || script_ || quit_) return;
  wait_for([&] { return run_ad_card(window_, renderer_, kAdCardSeconds); });
}

void DesktopServices::message(const std::string& text) {
  if (script_ || quit_) return;
  wait_for([&] { return run_dialog(window_, renderer_, DialogKind::Message, text); });
}

bool DesktopServices::question(const std::string& text) {
  // The script comes before the quit test and is asked by the engine's current frame.
  if (script_) return script_->take_answer(engine_.frame());
  if (quit_) return false;
  return wait_for([&] { return run_dialog(window_, renderer_, DialogKind::Question, text); });
}

void DesktopServices::open_link(const std::string& url) {
  // Tested ahead of the script, so a replay refuses the same links as a live run.
  if (!is_web_link(url)) {
    std::cerr << "ritmo: not opening a link that is not a web address: " << url << '\n';
    return;
  }
  // A scripted run is a replay: it names the link instead of opening a browser.
  if (script_) {
    std::cerr << "ritmo: link " << url << '\n';
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) std::cerr << "ritmo: cannot open " << url << ": " << SDL_GetError() << '\n';
}

void DesktopServices::set_fullscreen(bool on) { window_.set_fullscreen(on); }

void DesktopServices::effect(const Effect& e) { effects_.add(e); }

}  // namespace ritmo
