#pragma once
// The headless run's report: frames run, the room, every GameState value, every live instance,
// the view and the log of platform calls.
#include <cstdint>

#include <nlohmann/json.hpp>

namespace ritmo {

class Engine;

nlohmann::json make_report(Engine& engine, std::int64_t frames_run);

}  // namespace ritmo
