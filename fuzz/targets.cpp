/*
 * Looks targets up by name, aborts on broken requirements and derives button patterns.
 */
#include "targets.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace ritmo::fuzz {

const Target* find_target(std::string_view name) {
  for (const Target& t : kTargets)
    if (name == t.name) return &t;
  return nullptr;
}

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

bool held_on_frame(std::string_view input, int frame) {
  const std::size_t h = std::hash<std::string_view>{}(input);
  // Frame 64 reuses frame 3's hash bit, but flipped, since 64 / 7 is odd.
  return ((h >> (frame % 61)) ^ static_cast<std::size_t>(frame / 7)) & 1;
}

}  // namespace ritmo::fuzz
