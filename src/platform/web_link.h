#pragma once
#include <string>

namespace ritmo {

// Only web addresses go to the browser: an http or https scheme, something after it, and no
// control characters that could smuggle a second command or header.
bool is_web_link(const std::string& url);

}  // namespace ritmo
