#pragma once
// `ritmo --headless`: start-up, the frames with scripted input, and the JSON report.
#include <cstdint>
#include <iosfwd>

#include "platform/headless/options.h"
#include "platform/headless/startup.h"

namespace ritmo {

// Runs up to `limit` frames, feeding the script before each; stops early when the game ends.
// Returns the frames run.
std::int64_t run_frames(Session& session, std::int64_t limit);

// The whole headless run. The report goes to --report's file or `out`, messages to `err`.
// Returns the exit code: 0, or 1 when the game data or the report's file is bad.
int run_headless(const RunOptions& options, const GameSetup& setup, std::ostream& out,
                 std::ostream& err);

}  // namespace ritmo
