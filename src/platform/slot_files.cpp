#include "platform/slot_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <sstream>
#include <utility>

#include "platform/text_file.h"

namespace ritmo {

namespace {

// A snapshot of the largest room the game can hold stays far below this; anything larger is not
// ours and is not read into memory.
constexpr std::size_t kMaxSaveBytes = 256u << 20;

// <slot>.save.tmp-<writer>-<serial>
constexpr const char* kTempInfix = ".save.tmp-";

constexpr std::array<std::uint32_t, 256> make_crc_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

constexpr auto kCrcTable = make_crc_table();

std::string hex8(std::uint32_t v) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08x", v);
  return buf;
}

bool write_all(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The rename is only durable once the folder's entry is on disk too; some file systems cannot
// sync a folder, which is no reason to fail the save.
void sync_folder(const std::filesystem::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A name as the player can read it on one line, control characters escaped.
std::string quoted(const std::string& name) {
  return nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::uint32_t crc32(const std::string& data) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : data) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string encode_save(const std::string& body) {
  return std::string(kSaveFormat) + " " + std::to_string(kSaveVersion) + " " + hex8(crc32(body)) +
         "\n" + body;
}

std::optional<std::string> decode_save(const std::string& file, std::string& why) {
  const auto newline = file.find('\n');
  if (newline == std::string::npos || newline > 64) {
    why = "it has no save header (not a save file, or cut short)";
    return std::nullopt;
  }
  std::istringstream header(file.substr(0, newline));
  std::string format, version, sum, extra;
  header >> format >> version >> sum >> extra;
  if (format != kSaveFormat || !extra.empty()) {
    why = "it is not a save file of this game";
    return std::nullopt;
  }
  if (version != std::to_string(kSaveVersion)) {
    why = "it is of format version " + version + ", this game reads version " +
          std::to_string(kSaveVersion);
    return std::nullopt;
  }
  std::uint32_t expected = 0;
  const char* end = sum.data() + sum.size();
  auto [ptr, ec] = std::from_chars(sum.data(), end, expected, 16);
  if (sum.size() != 8 || ec != std::errc() || ptr != end) {
    why = "its header has no valid checksum";
    return std::nullopt;
  }
  std::string body = file.substr(newline + 1);
  if (crc32(body) != expected) {
    why = "its checksum does not match (the file is damaged or cut short)";
    return std::nullopt;
  }
  return body;
}

bool valid_slot_name(const std::string& slot) {
  if (slot.empty() || slot.size() > 64) return false;
  for (unsigned char c : slot)
    if (!std::isalnum(c)) return false;
  return true;
}

std::filesystem::path default_save_dir() {
  // XDG: a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return std::filesystem::path(xdg) / "ritmo";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir;
  }
  std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::path(".");
  return base / ".local" / "share" / "ritmo";
}

SlotTempFile::SlotTempFile(SlotTempFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

SlotTempFile::~SlotTempFile() {
  if (fd_ >= 0) ::close(fd_);
}

FileSlotStore::FileSlotStore(std::filesystem::path dir, std::ostream* report)
    : dir_(std::move(dir)), report_(report ? report : &std::cerr) {
  // Process id and a random tag: unique among the writers of one folder, even across machines
  // or process namespaces that share it.
  std::random_device random;
  char tag[32];
  std::snprintf(tag, sizeof tag, "%ld-%08x", static_cast<long>(::getpid()), random());
  temp_tag_ = tag;
}

std::filesystem::path FileSlotStore::slot_path(const std::string& slot) const {
  return dir_ / (slot + ".save");
}

void FileSlotStore::report(const std::string& text) { *report_ << "ritmo: " << text << std::endl; }

void FileSlotStore::report_write_failure(const std::string& what) {
  if (write_failure_reported_) return;
  write_failure_reported_ = true;
  report("cannot write save slots in " + dir_.string() + ": " + what +
         "; the game goes on without saving");
}

bool FileSlotStore::usable_name(const std::string& slot) {
  if (valid_slot_name(slot)) return true;
  if (refused_names_.insert(slot).second)
    report("refused save slot " + quoted(slot) + ": slot names are letters and digits");
  return false;
}

void FileSlotStore::hold_back(const std::string& slot, const std::string& why) {
  if (!unreadable_.insert(slot).second) return;
  report("save slot \"" + slot + "\" (" + slot_path(slot).string() + ") cannot be read: " + why +
         "; it is left as it is, and the game plays on without saving it in this run");
}

bool FileSlotStore::held_back(const std::string& slot) {
  if (looked_at_.insert(slot).second) {
    // A slot written before it is read in this run: one that is there but cannot be read is
    // someone's progress all the same.
    const FileRead file = read_file(slot_path(slot), kMaxSaveBytes);
    if (file.result == FileRead::Result::Unreadable) hold_back(slot, file.error);
  }
  return unreadable_.count(slot) > 0;
}

std::filesystem::path FileSlotStore::temp_name(const std::string& slot) {
  return dir_ / (slot + kTempInfix + temp_tag_ + "-" + std::to_string(++temp_serial_));
}

// Temporary files of this slot that no writer holds any more are what a crash left behind.
void FileSlotStore::remove_stale_temps(const std::string& slot) {
  const std::string prefix = slot + kTempInfix;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path path = it->path();
    if (path.filename().string().rfind(prefix, 0) != 0) continue;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held{}, named{};
    // Only a regular file that is still under this name and that no writer holds.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino)
      ::unlink(path.c_str());
    ::close(fd);
  }
}

std::optional<SlotTempFile> FileSlotStore::write_temp(const std::string& slot,
                                                      const std::string& data) {
  if (!usable_name(slot)) return std::nullopt;
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) {
    report_write_failure("cannot create the folder (" + ec.message() + ")");
    return std::nullopt;
  }
  if (held_back(slot)) return std::nullopt;
  remove_stale_temps(slot);
  for (int attempt = 0;; ++attempt) {
    std::filesystem::path path = temp_name(slot);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST && attempt < 100) continue;
      report_write_failure(path.string() + ": " + std::strerror(errno));
      return std::nullopt;
    }
    SlotTempFile temp(std::move(path), fd);
    // Between the creation and the lock another writer's clean-up may have taken the file away;
    // once locked and still under its name, it is ours alone.
    struct stat held{}, named{};
    if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &held) != 0 ||
        ::lstat(temp.path().c_str(), &named) != 0 || named.st_dev != held.st_dev ||
        named.st_ino != held.st_ino) {
      if (attempt < 100) continue;
      report_write_failure(temp.path().string() + ": it was taken away while being written");
      return std::nullopt;
    }
    if (!write_all(fd, encode_save(data)) || ::fsync(fd) != 0) {
      const int err = errno;
      ::unlink(temp.path().c_str());
      report_write_failure(temp.path().string() + ": " + std::strerror(err));
      return std::nullopt;
    }
    return temp;
  }
}

bool FileSlotStore::commit(SlotTempFile temp, const std::string& slot) {
  const std::filesystem::path target = slot_path(slot);
  // The lock stays until the folder is synced, so no clean-up takes the file in between.
  if (::rename(temp.path().c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.path().c_str());
    report_write_failure(target.string() + ": " + std::strerror(err));
    return false;
  }
  sync_folder(dir_);
  rejected_.erase(slot);
  return true;
}

void FileSlotStore::write(const std::string& slot, const std::string& data) {
  if (auto temp = write_temp(slot, data)) commit(std::move(*temp), slot);
}

std::optional<std::string> FileSlotStore::read(const std::string& slot) {
  if (!usable_name(slot)) return std::nullopt;
  if (rejected_.count(slot) || unreadable_.count(slot)) return std::nullopt;
  looked_at_.insert(slot);
  FileRead file = read_file(slot_path(slot), kMaxSaveBytes);
  switch (file.result) {
    case FileRead::Result::Read: break;
    case FileRead::Result::Missing: return std::nullopt;  // never written
    case FileRead::Result::Unreadable: hold_back(slot, file.error); return std::nullopt;
    case FileRead::Result::NotAFile:
    case FileRead::Result::TooLarge: reject(slot, file.error); return std::nullopt;
  }
  std::string why;
  auto body = decode_save(file.text, why);
  if (!body) reject(slot, why);
  return body;
}

// Moved aside under the first free name, never over an earlier one, even when another process
// moves a slot aside at the same moment.
bool FileSlotStore::move_aside(const std::filesystem::path& path, std::filesystem::path& aside,
                               std::string& error) {
  for (int n = 1; n < 100000; ++n) {
    aside = path;
    aside += ".bad-" + std::to_string(n);
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
      return true;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) break;
    // A file system that cannot refuse to replace: the check and the rename are apart.
    struct stat st{};
    if (::lstat(aside.c_str(), &st) == 0) continue;
    if (::rename(path.c_str(), aside.c_str()) == 0) return true;
    break;
  }
  error = std::strerror(errno);
  return false;
}

void FileSlotStore::reject(const std::string& slot, const std::string& why) {
  if (!valid_slot_name(slot)) return;
  const std::filesystem::path path = slot_path(slot);
  std::filesystem::path aside;
  std::string error;
  if (!move_aside(path, aside, error)) {
    // Cannot move it: at least never read it again in this run.
    rejected_.insert(slot);
    report("save slot \"" + slot + "\" (" + path.string() + ") is damaged: " + why +
           "; it could not be moved aside (" + error + "), so it is ignored");
    return;
  }
  sync_folder(dir_);
  report("save slot \"" + slot + "\" (" + path.string() + ") is damaged: " + why +
         "; moved it to " + aside.string() + " and went on without it");
}

}  // namespace ritmo
