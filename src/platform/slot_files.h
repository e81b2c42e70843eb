#pragma once
// Save slots as files: one file per slot, <folder>/<slot>.save, replaced atomically.
//
// File format: a header line, then the body (the engine's snapshot, JSON):
//   RITMO-SAVE <version> <crc32 of the body, 8 lower-case hex digits>\n
//   <body>
// A file that fails the header, the version or the checksum, or that the engine finds does not fit
// the game, is moved aside to <slot>.save.bad-<n> (never deleted, never over an earlier one),
// reported once on standard error, and read as never written. A slot that is there but cannot be
// read (no permission, an I/O error) is reported once and left where it is; the run does not write
// over it.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>

#include "platform/engine.h"

namespace ritmo {

inline constexpr const char* kSaveFormat = "RITMO-SAVE";
inline constexpr int kSaveVersion = 1;

std::uint32_t crc32(const std::string& data);
std::string encode_save(const std::string& body);
// The body of a well-formed file, else nullopt and `why`.
std::optional<std::string> decode_save(const std::string& file, std::string& why);

// Slot names are letters and digits only, so that a name can never reach outside the folder.
bool valid_slot_name(const std::string& slot);

// $XDG_DATA_HOME/ritmo, else ~/.local/share/ritmo.
std::filesystem::path default_save_dir();

// A slot's temporary file while it is written: a name of its own, created exclusively and locked
// for as long as it is open, so that no other writer on the folder ever touches it. Dropping it
// without a commit closes it and leaves the file, as a crash would; the next writer of the slot
// removes such leftovers once no one holds them.
class SlotTempFile {
 public:
  SlotTempFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
  SlotTempFile(SlotTempFile&& other) noexcept;
  SlotTempFile& operator=(SlotTempFile&&) = delete;
  ~SlotTempFile();
  const std::filesystem::path& path() const { return path_; }

 private:
  friend class FileSlotStore;
  std::filesystem::path path_;
  int fd_;
};

class FileSlotStore : public SlotStore {
 public:
  // Messages for the player go to `report` (standard error by default).
  explicit FileSlotStore(std::filesystem::path dir, std::ostream* report = nullptr);

  void write(const std::string& slot, const std::string& data) override;
  std::optional<std::string> read(const std::string& slot) override;
  void reject(const std::string& slot, const std::string& why) override;

  // The two halves of write(): a crash between them leaves the old slot whole.
  // write_temp returns the temporary file, flushed to disk, or nothing when it could not be made.
  std::optional<SlotTempFile> write_temp(const std::string& slot, const std::string& data);
  bool commit(SlotTempFile temp, const std::string& slot);

  std::filesystem::path slot_path(const std::string& slot) const;
  const std::filesystem::path& dir() const { return dir_; }

 private:
  bool usable_name(const std::string& slot);
  // A slot that is there but cannot be read is never written over in this run.
  bool held_back(const std::string& slot);
  void hold_back(const std::string& slot, const std::string& why);
  void remove_stale_temps(const std::string& slot);
  static bool move_aside(const std::filesystem::path& path, std::filesystem::path& aside,
                         std::string& error);
  std::filesystem::path temp_name(const std::string& slot);
  void report_write_failure(const std::string& what);
  void report(const std::string& text);

  std::filesystem::path dir_;
  std::ostream* report_;
  bool write_failure_reported_ = false;
  std::set<std::string> refused_names_;  // reported once each
  std::set<std::string> rejected_;       // damaged slots that could not be moved aside
  std::set<std::string> unreadable_;     // reported once each, left alone
  std::set<std::string> looked_at_;      // slots whose file this run has read or probed
  std::uint64_t temp_serial_ = 0;
  std::string temp_tag_;                 // this store's part of its temporary names
};

}  // namespace ritmo
