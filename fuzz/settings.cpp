// The settings file: whatever it accepts is safe to use (every link an http or https address).
#include <string>

#include "platform/settings.h"
#include "targets.h"

namespace ritmo::fuzz {

bool settings(std::string_view input) {
  std::string error;
  auto s = parse_settings(std::string(input), "settings.json", error);
  if (!s) {
    require(error.rfind("settings.json: ", 0) == 0, "a settings message does not name its file");
    return false;
  }
  require(s->count("ad_unit_id") && !s->at("ad_unit_id").empty(), "settings taken with no ad unit id");
  for (const auto& [key, value] : *s)
    if (is_link_key(key)) require(is_web_address(value), "a link taken that is no web address");
  return true;
}

}  // namespace ritmo::fuzz
