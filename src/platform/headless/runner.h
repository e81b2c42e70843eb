#pragma once
// `ritmo --headless`: start-up, the frames with scripted input, and the JSON report.
#include <cstdint>
#include <iosfwd>

#include "platform/options.h"
#include "platform/startup.h"

namespace ritmo {

// The start-up with the headless services (the platform log on, nothing drawn), then the first
// room. Empty on success, else the message for the player.
std::string start_session(Session& session, const RunOptions& options, const GameSetup& setup);

// Runs up to `limit` frames, feeding the script before each; stops early when the game ends.
// Returns the frames run.
std::int64_t run_frames(Session& session, std::int64_t limit);

// The whole headless run. The report goes to --report's file or `out`, messages to `err`.
// Returns the exit code: 0, or 1 when the game data or the report's file is bad.
int run_headless(const RunOptions& options, const GameSetup& setup, std::ostream& out,
                 std::ostream& err);

}  // namespace ritmo
