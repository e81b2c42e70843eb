#pragma once
// The game's settings file: a flat JSON object of string values (the ad unit id, the store pages and
// every link). Checked at start-up so that a bad file stops the game before it runs:
// - every value is a string; `ad_unit_id` is present and not empty;
// - a link (a key ending in `_url` or `_link`) is an http or https address;
// - `ad_cards`, when present, is "on" or "off".
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace ritmo {

using Settings = std::unordered_map<std::string, std::string>;

bool is_link_key(const std::string& key);
bool is_web_address(const std::string& text);

// On failure nullopt, and `error` starts with the file's name.
std::optional<Settings> parse_settings(const std::string& text, const std::string& file,
                                       std::string& error);
std::optional<Settings> load_settings(const std::filesystem::path& file, std::string& error);

}  // namespace ritmo
