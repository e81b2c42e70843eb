// The libFuzzer entry of one target, chosen when it is built (RITMO_FUZZ_TARGET).
#include <cstddef>
#include <cstdint>

#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ritmo::fuzz::Target* target = ritmo::fuzz::find_target(RITMO_FUZZ_TARGET);
  ritmo::fuzz::require(target != nullptr, "no such fuzz target");
  target->run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
