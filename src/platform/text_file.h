#pragma once
// Whole-file reads of everything the game reads (rooms, the room list, settings, input scripts, save
// slots). A file is opened once, without blocking and without becoming the controlling terminal,
// checked on the open descriptor to be a regular file, and read up to its limit plus one byte, so a
// named pipe, a device or a link to one can neither hang the game nor fill its memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace ritmo {

// Limits, far above what the game's own files need.
inline constexpr std::size_t kMaxRoomFileBytes = 64u << 20;
inline constexpr std::size_t kMaxSmallFileBytes = 1u << 20;  // the room list and settings
inline constexpr std::size_t kMaxInputFileBytes = 64u << 20;

struct FileRead {
  enum class Result {
    Read,        // `text` holds the whole file
    Missing,     // no such file
    NotAFile,    // a folder, a named pipe, a device or a socket
    TooLarge,    // more than the limit
    Unreadable,  // it is there but cannot be opened or read (permission, I/O error)
  };
  Result result = Result::Read;
  std::string text;
  std::string error;  // why, when not Read: a phrase without the file's name
};

FileRead read_file(const std::filesystem::path& path, std::size_t limit);

// The file's bytes, or nullopt with `error` saying why it could not be read.
std::optional<std::string> read_text_file(const std::filesystem::path& path, std::size_t limit,
                                          std::string& error);

}  // namespace ritmo
