/*
 * Answers questions from the script by the engine's current frame; without a script, no.
 */
#include "platform/headless/services.h"

#include "platform/engine.h"
#include "platform/input_script.h"

namespace ritmo {

bool HeadlessServices::question(const std::string&) {
  return script_ && script_->take_answer(engine_.frame());
}

}  // namespace ritmo
