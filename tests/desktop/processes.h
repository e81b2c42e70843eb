#pragma once
// For the tests that start the real game: a private X server and child processes with a time
// limit.
#include <sys/types.h>

#include <string>
#include <vector>

namespace ritmo::test {

// An Xvfb of the test's own, on a display it picks itself (so tests can run side by side).
class PrivateXServer {
 public:
  PrivateXServer() = default;
  ~PrivateXServer();
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  static std::string find_binary();  // empty when Xvfb is not installed
  // Empty on success, else what went wrong.
  std::string start(const std::string& binary);
  const std::string& display() const { return display_; }  // ":N"

 private:
  pid_t pid_ = -1;
  std::string display_;
};

struct RunResult {
  int exit_code = -1;       // -1 when killed for taking too long or by a signal
  bool timed_out = false;
  double seconds = 0;
  std::string output;       // standard output and error together
};

// Runs `program` with `args` and extra environment entries "NAME=value"; kills it after
// `limit_seconds`.
RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& env, double limit_seconds);

}  // namespace ritmo::test
