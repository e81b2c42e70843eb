#pragma once
// Whole-file reads for the small text files of the game (rooms, settings, input scripts).
#include <filesystem>
#include <optional>
#include <string>

namespace ritmo {

// The file's bytes, or nullopt with `error` saying why it could not be read.
std::optional<std::string> read_text_file(const std::filesystem::path& path, std::string& error);

}  // namespace ritmo
