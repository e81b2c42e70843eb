/*
 * Turns a path into either the file's bytes or a result code with a short reason. read_file opens,
 * checks the descriptor with fstat, compares the reported size, then reads in a loop; failures
 * leave through failure(), which builds a fresh record, so partly read text is never returned.
 * read_text_file reduces that record to an optional for callers that need no result code.
 */
#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ritmo {

namespace {

const char* kind_of_file(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Only whole multiples of 1048576 print as MB: 2097152 gives "2 MB", 2097153 gives "2097153
// bytes".
std::string size_text(std::size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  return std::to_string(bytes) + " bytes";
}

FileRead failure(FileRead::Result result, std::string error) {
  FileRead r;
  r.result = result;
  r.error = std::move(error);
  return r;
}

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

FileRead read_file(const std::filesystem::path& path, std::size_t limit) {
  // Non-blocking, so that opening a named pipe with no writer returns at once.
  Descriptor d{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (d.fd < 0) {
    // Copied at once, because later calls may overwrite errno.
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return failure(FileRead::Result::Missing, std::strerror(err));
    return failure(FileRead::Result::Unreadable, std::strerror(err));
  }
  struct stat st{};
  if (::fstat(d.fd, &st) != 0) return failure(FileRead::Result::Unreadable, std::strerror(errno));
  if (!S_ISREG(st.st_mode))
    return failure(FileRead::Result::NotAFile,
                   std::string("it is ") + kind_of_file(st.st_mode) + ", not a regular file");
  const auto too_large = [&] {
    return failure(FileRead::Result::TooLarge, "it is larger than " + size_text(limit));
  };
  // Refuses before allocating. The sign test comes first because st_size is signed and the cast
  // would make a negative size huge.
  if (st.st_size > 0 && static_cast<std::uintmax_t>(st.st_size) > limit) return too_large();

  FileRead r;
  // The size is a hint only (files under /proc say 0, a file may grow while it is read): read
  // until the end, never past the limit plus one byte.
  r.text.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), limit) + 1);
  std::size_t have = 0;
  for (;;) {
    // A full buffer may have more behind it. A reported size of 0 starts with 1 byte, then grows
    // to 4096, 8192 and so on, capped at limit + 1.
    if (have == r.text.size()) {
      if (have > limit) return too_large();
      r.text.resize(std::min(limit + 1, std::max<std::size_t>(2 * have, 4096)));
    }
    const ssize_t n = ::read(d.fd, r.text.data() + have, r.text.size() - have);
    if (n < 0) {
      // A signal interrupted the call before any byte arrived, so the same read is repeated.
      if (errno == EINTR) continue;
      return failure(FileRead::Result::Unreadable, std::strerror(errno));
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  if (have > limit) return too_large();
  // Drops the unused tail; an empty file ends as Read with empty text.
  r.text.resize(have);
  return r;
}

std::optional<std::string> read_text_file(const std::filesystem::path& path, std::size_t limit,
                                          std::string& error) {
  FileRead r = read_file(path, limit);
  if (r.result != FileRead::Result::Read) {
    // The caller's error is written only on failure.
    error = std::move(r.error);
    return std::nullopt;
  }
  return std::move(r.text);
}

}  // namespace ritmo
