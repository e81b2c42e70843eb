/*
 * Starts child processes with fork and execv and makes sure they are reaped. PrivateXServer::start
 * blocks until the server has reported its display number through a pipe, so display() is usable
 * once start returns an empty string; the destructor ends that server. run_program is independent
 * of it: it collects one child's output through a pipe while polling for its exit, and a caller
 * joins the two by passing the display in `env`.
 */
#include "processes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>


namespace ritmo::test {

namespace {

// The pointers lead into the strings of `v`, so `v` must outlive the result and stay unchanged.
// execv needs the null at the end.
std::vector<char*> c_strings(std::vector<std::string>& v) {
  std::vector<char*> out;
  for (std::string& s : v) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// On false the child is still unreaped, and the caller has to kill and wait for it.
bool wait_exit(pid_t pid, double seconds, int& status) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace

std::string PrivateXServer::find_binary() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  dirs += ":/usr/bin:/usr/local/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    // At the last entry find gives npos, cut here to the size, so `start` becomes size + 1 and the
    // loop ends; uncut, npos + 1 would wrap to 0 and start over.
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / "Xvfb";
    if (!candidate.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return "";
}

std::string PrivateXServer::start(const std::string& binary) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  pid_ = fork();
  if (pid_ < 0) return "cannot fork";
  if (pid_ == 0) {
    close(fds[0]);
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 1);
    dup2(devnull, 2);
    // -displayfd: the server picks a free display and writes its number to the pipe.
    std::vector<std::string> args{binary, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x800x24",
                                  "-nolisten", "tcp"};
    execv(binary.c_str(), c_strings(args).data());
    _exit(127);
  }
  // With the parent's copy of the write end closed, a server that dies early gives end of file at
  // once instead of a ten second wait.
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // The ten seconds apply to each byte, not to the whole number. "99\n" becomes ":99".
  while (poll(&p, 1, 10000) > 0) {
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) return "Xvfb did not start";
  display_ = ":" + number;
  return "";
}

PrivateXServer::~PrivateXServer() {
  // A pid of -1 must not reach kill, which would signal every process it may.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  if (!wait_exit(pid_, 5, status)) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
}

RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& env, double limit_seconds) {
  RunResult result;
  int out[2];
  if (pipe(out) != 0) return result;
  const auto started = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    dup2(out[1], 1);
    dup2(out[1], 2);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    execv(program.c_str(), c_strings(argv).data());
    _exit(127);
  }
  close(out[1]);
  // Reads must not block, or a silent child would keep the loop from checking the time limit.
  fcntl(out[0], F_SETFL, O_NONBLOCK);
  int status = 0;
  bool exited = false;
  const auto until = started + std::chrono::duration<double>(limit_seconds);
  while (!exited && std::chrono::steady_clock::now() < until) {
    char buf[4096];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) result.output.append(buf, std::size_t(n));
    exited = waitpid(pid, &status, WNOHANG) == pid;
    if (!exited) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!exited) {
    result.timed_out = true;
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  // Picks up what the child wrote between the last read and its exit.
  char buf[4096];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) result.output.append(buf, std::size_t(n));
  close(out[0]);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (!result.timed_out && WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  return result;
}

}  // namespace ritmo::test
