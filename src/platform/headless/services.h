#pragma once
// The services of a run without a window. The engine logs every call and keeps the sound clock,
// so these only give the answers: a yes/no question takes the input script's next answer (no when
// none is scripted); everything else has nothing to show.
#include "platform/services.h"

namespace ritmo {

class Engine;
class InputScript;

class HeadlessServices : public NullServices {
 public:
  HeadlessServices(const Engine& engine, InputScript* script) : engine_(engine), script_(script) {}

  bool question(const std::string& text) override;

 private:
  const Engine& engine_;
  InputScript* script_;
};

}  // namespace ritmo
