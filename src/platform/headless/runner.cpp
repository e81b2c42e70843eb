/*
 * Runs a game session without a window and turns the outcome into a report and an exit code.
 * Preparation is kept apart from starting the game so that a log sink can be attached in between;
 * callers that need no sink get both in one call. Frames are then stepped with scripted input
 * until the limit or the game's end.
 */
#include "platform/headless/runner.h"

#include <fstream>
#include <ostream>

#include "platform/headless/report.h"
#include "platform/headless/services.h"

namespace ritmo {

namespace {

// Everything but the first room, so that the log can be routed before its first entry.
std::string prepare_headless(Session& s, const RunOptions& o, const GameSetup& setup) {
  if (std::string error = prepare_session(s, o, setup); !error.empty()) return error;
  s.engine.enable_log(true);
  s.engine.set_drawing(false);
  // The services keep a raw pointer to the script inside the session, so the script must stay in
  // place while they are in use.
  s.services = std::make_unique<HeadlessServices>(s.engine, s.script ? &*s.script : nullptr);
  s.engine.set_services(s.services.get());
  return {};
}

}  // namespace

std::string start_session(Session& s, const RunOptions& o, const GameSetup& setup) {
  if (std::string error = prepare_headless(s, o, setup); !error.empty()) return error;
  start_game(s, setup);
  return {};
}

std::int64_t run_frames(Session& s, std::int64_t limit) {
  std::int64_t run = 0;
  while (run < limit && !s.engine.game_ended()) {
    // Frames count from 0 in each call, so events for frame 0 arrive before the first step.
    if (s.script) s.script->feed(s.engine, run);
    s.engine.step_frame();
    ++run;
  }
  return run;
}

int run_headless(const RunOptions& options, const GameSetup& setup, std::ostream& out,
                 std::ostream& err) {
  Session session;
  if (std::string error = prepare_headless(session, options, setup); !error.empty()) {
    err << "ritmo: " << error << std::endl;
    return 1;
  }
  // The report's file is opened before the run, since the log goes into it as the run goes.
  std::ofstream file;
  if (!options.report.empty()) {
    file.open(options.report, std::ios::binary | std::ios::trunc);
    if (!file) {
      err << "ritmo: cannot write the report " << options.report << std::endl;
      return 1;
    }
  }
  std::ostream& target = options.report.empty() ? out : file;
  ReportStream report(target);
  session.engine.set_log_sink([&report](const nlohmann::json& entry) { report.log(entry); });
  start_game(session, setup);
  const std::int64_t frames = run_frames(session, options.frames.value_or(kDefaultHeadlessFrames));
  report.finish(session.engine, frames);
  // The sink refers to the local report, which is destroyed before the session, so it is detached
  // here.
  session.engine.set_log_sink(nullptr);
  // Closing flushes the file first, so a write that fails only at the end still shows in the check
  // below.
  if (!options.report.empty()) file.close();
  if (!target) {
    err << "ritmo: cannot write the report " << (options.report.empty() ? "to standard output" : options.report)
        << std::endl;
    return 1;
  }
  return 0;
}

}  // namespace ritmo
