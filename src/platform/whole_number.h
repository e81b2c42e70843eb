#pragma once
// A number read from a text that must hold nothing else: "12abc", " 12" and "" are not
// numbers, and a value that does not fit the type is refused rather than cut.
#include <charconv>
#include <string_view>
#include <system_error>

namespace ritmo {

template <typename T>
bool read_whole_number(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

}  // namespace ritmo
