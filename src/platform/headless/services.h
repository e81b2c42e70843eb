#pragma once
// The services of a run without a window. The engine logs every call and keeps the sound clock,
// so these only give the answers: a yes/no question takes the input script's next answer (no when
// none is scripted); everything else has nothing to show.
#include "platform/services.h"

namespace ritmo {

class Engine;
class InputScript;

class HeadlessServices : public Services {
 public:
  HeadlessServices(const Engine& engine, InputScript* script) : engine_(engine), script_(script) {}

  void audio_play(int, bool) override {}
  void audio_stop(int) override {}
  void ad_init(const std::string&) override {}
  void ad_load() override {}
  void ad_show() override {}
  void message(const std::string&) override {}
  bool question(const std::string& text) override;
  void open_link(const std::string&) override {}
  void set_fullscreen(bool) override {}
  void effect(const Effect&) override {}

 private:
  const Engine& engine_;
  InputScript* script_;
};

}  // namespace ritmo
