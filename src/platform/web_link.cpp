#include "platform/web_link.h"

#include <cctype>
#include <string_view>

namespace ritmo {

bool is_web_link(const std::string& url) {
  for (unsigned char ch : url)
    if (ch < 0x20 || ch == 0x7f) return false;
  auto starts_with = [&](std::string_view scheme) {
    // Also keeps url[i] below in range.
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  return starts_with("http://") || starts_with("https://");
}

}  // namespace ritmo
