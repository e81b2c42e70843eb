#pragma once
// The headless run's report, one JSON object: the log of platform calls, written entry by entry as
// the run goes so that a run of any length keeps none of it in memory, then frames run, the room,
// every GameState value, every live instance and the view.
#include <cstdint>
#include <iosfwd>

#include <nlohmann/json.hpp>

namespace ritmo {

class Engine;

// Everything but the log.
nlohmann::json make_report(Engine& engine, std::int64_t frames_run);

class ReportStream {
 public:
  explicit ReportStream(std::ostream& out);  // writes the opening and starts the log
  void log(const nlohmann::json& entry);
  void finish(Engine& engine, std::int64_t frames_run);  // the rest, and the closing brace

 private:
  std::ostream& out_;
  bool first_entry_ = true;
};

}  // namespace ritmo
