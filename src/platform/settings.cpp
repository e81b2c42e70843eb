/*
 * Reads the settings text into a map of strings, stopping at the first fault with one message that
 * begins with the file's name. load_settings fetches the text and hands it to parse_settings,
 * which checks the JSON's form, then each value through check_value, and at last that the required
 * key is there. Keys without a rule of their own are kept as they are.
 */
#include "platform/settings.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/text_file.h"

namespace ritmo {

namespace {

bool ends_with(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// `start` must be in lower case already, since only the characters of `s` are lowered.
bool starts_with_nocase(const std::string& s, const std::string& start) {
  if (s.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != start[i]) return false;
  return true;
}

// Empty when the value fits its key.
std::string check_value(const std::string& key, const std::string& value) {
  if (key == "ad_unit_id" && value.empty()) return "ad_unit_id must not be empty";
  if (key == "ad_cards" && value != "on" && value != "off") return "ad_cards must be on or off";
  if (is_link_key(key) && !is_web_address(value))
    return key + " must be an http or https address, not \"" + value + "\"";
  return {};
}

}  // namespace

bool is_link_key(const std::string& key) { return ends_with(key, "_url") || ends_with(key, "_link"); }

bool is_web_address(const std::string& text) {
  std::size_t rest;
  if (starts_with_nocase(text, "https://"))
    rest = 8;
  else if (starts_with_nocase(text, "http://"))
    rest = 7;
  else
    return false;
  if (rest >= text.size() || text[rest] == '/') return false;  // no host
  for (unsigned char c : text)
    if (c <= ' ' || c == 0x7F) return false;  // no spaces or control characters
  return true;
}

std::optional<Settings> parse_settings(const std::string& text, const std::string& file,
                                       std::string& error) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // The library's messages open with a bracketed tag; what follows the first "] " is the part
    // worth showing.
    std::string what = e.what();
    if (auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
    error = file + ": malformed JSON: " + what;
    return std::nullopt;
  }
  if (!doc.is_object()) {
    error = file + ": must be a JSON object of settings";
    return std::nullopt;
  }
  Settings settings;
  for (const auto& [key, value] : doc.items()) {
    // Must come before get<std::string>(), which throws on another type, and here no try would
    // catch it.
    if (!value.is_string()) {
      error = file + ": " + key + " must be a string";
      return std::nullopt;
    }
    if (std::string why = check_value(key, value.get<std::string>()); !why.empty()) {
      error = file + ": " + why;
      return std::nullopt;
    }
    settings[key] = value.get<std::string>();
  }
  // An empty id was refused in the loop; this catches the key being absent altogether.
  if (!settings.count("ad_unit_id")) {
    error = file + ": missing ad_unit_id";
    return std::nullopt;
  }
  return settings;
}

std::optional<Settings> load_settings(const std::filesystem::path& file, std::string& error) {
  std::string why;
  auto text = read_text_file(file, kMaxSmallFileBytes, why);
  if (!text) {
    error = file.string() + ": cannot read the settings: " + why;
    return std::nullopt;
  }
  return parse_settings(*text, file.string(), error);
}

}  // namespace ritmo
