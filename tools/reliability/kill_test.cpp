/*
 * Forks a writer that saves slots in a loop, kills it after a random delay and compares each slot
 * on disk with what the writer reported over a pipe. run_kill_test drives the rounds: write_slots
 * runs in the child, read_told gathers its reports in the parent, and check_slots reads the slots
 * back. The version found in each slot carries over to the next round, where a new writer counts
 * on from it. The writer must be dead and its pipe drained before the check, or a save could still
 * be under way or not yet counted.
 */
#include "reliability/kill_test.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>

#include "game.h"
#include "platform/headless/runner.h"
#include "platform/slot_files.h"
#include "reliability/scratch_folder.h"

namespace ritmo {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string slot_name(std::size_t n) { return "kill" + std::to_string(n); }

// Each save starts with its slot and its number, so a slot that holds another's save, or an older
// one, is seen.
std::string stamp(const std::string& slot, std::uint64_t version) {
  return slot + " " + std::to_string(version) + "\n";
}

void tell(int fd, const std::string& line) {
  // A line this short goes into a pipe whole or not at all.
  [[maybe_unused]] const ssize_t n = ::write(fd, line.data(), line.size());
}

// The writer: saves the slots in turn, for ever, telling the parent of each finished save.
[[noreturn]] void write_slots(const KillTestOptions& o, int out, std::vector<std::uint64_t> versions,
                              std::size_t first) {
  std::ostringstream messages;
  FileSlotStore store(o.dir, &messages);
  // The round number sets the starting slot, so short rounds do not all hit the same one: with 3
  // slots, first = 4 starts at slot 1. There must be at least one slot, since the size is a
  // divisor.
  for (std::size_t n = first % versions.size();; n = (n + 1) % versions.size()) {
    const std::string slot = slot_name(n);
    store.write(slot, stamp(slot, versions[n] + 1) + o.body);
    if (!messages.str().empty()) {
      std::string first = messages.str();
      tell(out, "E " + first.substr(0, first.find('\n')) + "\n");
      ::_exit(1);
    }
    // Counted and told only after the write returns, so a kill in between leaves the disk one
    // version ahead of the report, never behind it.
    ++versions[n];
    tell(out, std::to_string(n) + " " + std::to_string(versions[n]) + "\n");
  }
}

// What the writer told until it died: the last finished save of each slot.
void read_told(int fd, std::string& pending, Clock::time_point until, std::vector<std::uint64_t>& told,
               std::vector<std::string>& problems) {
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    pollfd p{fd, POLLIN, 0};
    const bool forever = until == Clock::time_point::max();
    // A deadline already past is clamped to 0, because poll takes a negative timeout as a wait
    // without end.
    const int ready = ::poll(&p, 1, forever ? -1 : static_cast<int>(std::max<std::int64_t>(0, left.count())));
    if (ready <= 0) {
      if (ready < 0 && errno == EINTR) continue;
      return;  // time is up
    }
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the writer is gone
    pending.append(buffer, static_cast<std::size_t>(n));
    // Only whole lines are taken. A read ending in "2 17\n3 1" records version 17 for slot 2 and
    // leaves "3 1" in pending, which the caller keeps for the next call.
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end);
      if (line.rfind("E ", 0) == 0) {
        problems.push_back("the writer failed: " + line.substr(2));
        continue;
      }
      std::istringstream in(line);
      std::size_t slot;
      std::uint64_t version;
      if (in >> slot >> version && slot < told.size()) told[slot] = version;
    }
  }
}

int temp_files(const fs::path& dir) {
  int count = 0;
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(dir, ec))
    if (f.path().filename().string().find(".save.tmp-") != std::string::npos) ++count;
  return count;
}

}  // namespace

// Plays 120 frames of a headless session and dumps its snapshot, so the slots hold a real game
// state. A session that cannot start ends the whole process.
std::string game_save_body() {
  ScratchFolder saves;
  RunOptions options;
  options.headless = true;
  options.room = "R_FORCE_D";
  options.save_dir = saves.path().string();
  Session session;
  if (std::string error = start_session(session, options, whole_game()); !error.empty()) {
    std::fprintf(stderr, "kill_test: %s\n", error.c_str());
    std::exit(1);
  }
  run_frames(session, 120);
  return session.engine.snapshot().dump();
}

void check_slots(const KillTestOptions& o, const std::vector<std::uint64_t>& told, int kill,
                 std::vector<std::uint64_t>& on_disk, KillTestResult& result) {
  std::ostringstream messages;
  FileSlotStore reader(o.dir, &messages);
  for (std::size_t n = 0; n < told.size(); ++n) {
    const std::string slot = slot_name(n);
    const std::string where = "kill " + std::to_string(kill) + ", slot " + slot + ": ";
    // The stream gathers messages for all slots, so only growth during this read counts against
    // this slot.
    const std::size_t before = messages.str().size();
    const std::optional<std::string> data = reader.read(slot);
    on_disk[n] = 0;  // missing, or moved aside: the next writer starts it again
    if (messages.str().size() != before) {
      ++result.corrupt;
      result.problems.push_back(where + messages.str().substr(before));
      continue;
    }
    if (!data) {
      if (told[n] > 0) {
        ++result.lost;
        result.problems.push_back(where + "missing after save " + std::to_string(told[n]));
      }
      continue;
    }
    const std::size_t line_end = data->find('\n');
    std::istringstream head(data->substr(0, line_end));
    std::string name;
    std::uint64_t version = 0;
    // The body must match to its last byte, so a cut-off or mixed save fails even when its stamp
    // is intact.
    const bool whole = line_end != std::string::npos && (head >> name >> version) && name == slot &&
                       data->compare(line_end + 1, std::string::npos, o.body) == 0;
    // The writer may have finished one save more than it could tell before it died.
    if (!whole || version > told[n] + 1) {
      ++result.corrupt;
      result.problems.push_back(where + "holds what no writer saved there");
      continue;
    }
    // With 17 told, versions 17 and 18 pass, 19 counts as corrupt and 16 as lost.
    if (version < told[n]) {
      ++result.lost;
      result.problems.push_back(where + "holds save " + std::to_string(version) + " after save " +
                                std::to_string(told[n]) + " was finished");
    }
    on_disk[n] = version;
  }
}

KillTestResult run_kill_test(const KillTestOptions& o) {
  KillTestResult result;
  std::error_code ec;
  fs::create_directories(o.dir, ec);
  // Slots left by an earlier run would carry versions that this run, counting from 0, never told.
  for (const auto& f : fs::directory_iterator(o.dir, ec))
    if (f.path().filename().string().rfind("kill", 0) == 0) fs::remove(f.path(), ec);

  std::mt19937_64 random(o.seed);
  std::uniform_int_distribution<int> delay(0, o.max_delay_us);
  std::vector<std::uint64_t> on_disk(static_cast<std::size_t>(o.slots), 0);  // 0: never written
  for (result.kills = 0; result.kills < o.kills; ++result.kills) {
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
      result.problems.push_back("cannot make a pipe");
      break;
    }
    const pid_t writer = ::fork();
    if (writer == 0) {
      ::close(pipe_fds[0]);
      write_slots(o, pipe_fds[1], on_disk, static_cast<std::size_t>(result.kills));
    }
    ::close(pipe_fds[1]);
    if (writer < 0) {
      ::close(pipe_fds[0]);
      result.problems.push_back("cannot start a writer");
      break;
    }
    // Slots that this writer does not reach must still hold what the last check found there.
    std::vector<std::uint64_t> told = on_disk;
    std::string pending;
    read_told(pipe_fds[0], pending, Clock::now() + std::chrono::microseconds(delay(random)), told,
              result.problems);
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    // Collects the reports still in the pipe. The read ends only because both write ends are
    // closed: the parent's by hand, the writer's by its death.
    read_told(pipe_fds[0], pending, Clock::time_point::max(), told, result.problems);
    ::close(pipe_fds[0]);
    result.most_temp_files = std::max(result.most_temp_files, temp_files(o.dir));
    const std::vector<std::uint64_t> before = on_disk;
    check_slots(o, told, result.kills + 1, on_disk, result);
    // A slot going from version 5 to 9 adds 4 saves; one reset to 0 adds none.
    for (std::size_t n = 0; n < on_disk.size(); ++n)
      if (on_disk[n] > before[n]) result.saves += static_cast<std::int64_t>(on_disk[n] - before[n]);
  }
  return result;
}

}  // namespace ritmo
