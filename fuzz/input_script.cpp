// An input script: parsed, and if it parses, fed frame by frame to a running engine.
#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "platform/input_script.h"
#include "targets.h"

namespace ritmo::fuzz {

// Returns whether the script parsed. A refusal must come with a message starting "line ".
bool input_script(std::string_view input) {
  std::string error;
  auto script = InputScript::parse(std::string(input), error);
  if (!script) {
    require(error.rfind("line ", 0) == 0, "an input script's message does not name the line");
    return false;
  }
  const auto& events = script->events();
  // The order matters below too: it makes back() the latest event.
  require(std::is_sorted(events.begin(), events.end(),
                         [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; }),
          "the script's events are out of frame order");
  Engine engine;
  RoomDef room;
  room.name = "R_FUZZ";
  engine.add_room(room);
  engine.start(0);
  // With no events one frame is played. A last event at frame 5000 is cut to 300, giving 301
  // steps.
  const std::int64_t last = events.empty() ? 0 : std::min<std::int64_t>(events.back().frame, 300);
  for (std::int64_t f = 0; f <= last; ++f) {
    // Input goes in before the step, so that frame sees it.
    script->feed(engine, f);
    script->take_answer(f);
    engine.step_frame();
  }
  return true;
}

}  // namespace ritmo::fuzz
