#include "platform/slot_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>

#include "platform/text_file.h"

namespace ritmo {

namespace {

// A snapshot of the largest room the game can hold stays far below this; anything larger is not
// ours and is not read into memory.
constexpr std::uintmax_t kMaxSaveBytes = 256u << 20;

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

FileSlotStore::FileSlotStore(std::filesystem::path dir, std::ostream* report)
    : dir_(std::move(dir)), report_(report ? report : &std::cerr) {}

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

std::optional<std::filesystem::path> FileSlotStore::write_temp(const std::string& slot,
                                                               const std::string& data) {
  if (!valid_slot_name(slot)) {
    if (refused_names_.insert(slot).second)
      report("refused save slot " + quoted(slot) + ": slot names are letters and digits");
    return std::nullopt;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) {
    report_write_failure("cannot create the folder (" + ec.message() + ")");
    return std::nullopt;
  }
  std::filesystem::path temp = dir_ / (slot + ".save.tmp");
  // A temporary file left by a crash, or anything else in its place, is replaced.
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    report_write_failure(temp.string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  const bool ok = write_all(fd, encode_save(data)) && ::fsync(fd) == 0;
  const int err = errno;
  if (::close(fd) != 0 || !ok) {
    ::unlink(temp.c_str());
    report_write_failure(temp.string() + ": " + std::strerror(ok ? errno : err));
    return std::nullopt;
  }
  return temp;
}

bool FileSlotStore::commit(const std::filesystem::path& temp, const std::string& slot) {
  const std::filesystem::path target = slot_path(slot);
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    report_write_failure(target.string() + ": " + std::strerror(err));
    return false;
  }
  sync_folder(dir_);
  rejected_.erase(slot);
  return true;
}

void FileSlotStore::write(const std::string& slot, const std::string& data) {
  if (auto temp = write_temp(slot, data)) commit(*temp, slot);
}

std::optional<std::string> FileSlotStore::read(const std::string& slot) {
  if (!valid_slot_name(slot)) {
    if (refused_names_.insert(slot).second)
      report("refused save slot " + quoted(slot) + ": slot names are letters and digits");
    return std::nullopt;
  }
  if (rejected_.count(slot)) return std::nullopt;
  const std::filesystem::path path = slot_path(slot);
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(path, ec);
  if (!std::filesystem::exists(status)) return std::nullopt;  // never written
  if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(path, ec) > kMaxSaveBytes) {
    reject(slot, "it is far too large to be a save of this game");
    return std::nullopt;
  }
  std::string why;
  auto file = read_text_file(path, why);
  if (!file) {
    reject(slot, "it cannot be read (" + why + ")");
    return std::nullopt;
  }
  auto body = decode_save(*file, why);
  if (!body) reject(slot, why);
  return body;
}

void FileSlotStore::reject(const std::string& slot, const std::string& why) {
  if (!valid_slot_name(slot)) return;
  const std::filesystem::path path = slot_path(slot);
  std::error_code ec;
  std::filesystem::path aside;
  for (int n = 1;; ++n) {
    aside = path;
    aside += ".bad-" + std::to_string(n);
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) break;
  }
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    // Cannot move it: at least never read it again in this run.
    rejected_.insert(slot);
    report("save slot \"" + slot + "\" (" + path.string() + ") is damaged: " + why +
           "; it could not be moved aside (" + ec.message() + "), so it is ignored");
    return;
  }
  sync_folder(dir_);
  report("save slot \"" + slot + "\" (" + path.string() + ") is damaged: " + why +
         "; moved it to " + aside.string() + " and went on without it");
}

}  // namespace ritmo
