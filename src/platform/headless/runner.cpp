#include "platform/headless/runner.h"

#include <fstream>
#include <ostream>

#include "platform/headless/report.h"
#include "platform/headless/services.h"

namespace ritmo {

std::string start_session(Session& s, const RunOptions& o, const GameSetup& setup) {
  if (std::string error = prepare_session(s, o, setup); !error.empty()) return error;
  s.engine.enable_log(true);
  s.engine.set_drawing(false);
  s.services = std::make_unique<HeadlessServices>(s.engine, s.script ? &*s.script : nullptr);
  s.engine.set_services(s.services.get());
  start_game(s, setup);
  return {};
}

std::int64_t run_frames(Session& s, std::int64_t limit) {
  std::int64_t run = 0;
  while (run < limit && !s.engine.game_ended()) {
    if (s.script) s.script->feed(s.engine, run);
    s.engine.step_frame();
    ++run;
  }
  return run;
}

int run_headless(const RunOptions& options, const GameSetup& setup, std::ostream& out,
                 std::ostream& err) {
  Session session;
  if (std::string error = start_session(session, options, setup); !error.empty()) {
    err << "ritmo: " << error << std::endl;
    return 1;
  }
  const std::int64_t frames = run_frames(session, options.frames.value_or(kDefaultHeadlessFrames));
  // Texts from the game are UTF-8; a stray byte must not cost the whole report.
  const std::string text =
      make_report(session.engine, frames).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  if (options.report.empty()) {
    out << text << std::endl;
    return 0;
  }
  std::ofstream file(options.report, std::ios::binary | std::ios::trunc);
  file << text << '\n';
  file.close();
  if (!file) {
    err << "ritmo: cannot write the report " << options.report << std::endl;
    return 1;
  }
  return 0;
}

}  // namespace ritmo
