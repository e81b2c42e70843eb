#include "platform/instance_pool.h"

#include <cstddef>
#include <new>
#include <type_traits>

#include <sanitizer/asan_interface.h>  // poisoning is a no-op without AddressSanitizer

namespace ritmo {

// The walks of every frame read the first two lines of each instance (see Instance) and no more.
static_assert(offsetof(Instance, kind) == 64 && offsetof(Instance, id) == 128);
// Slots are reused without running destructors.
static_assert(std::is_trivially_destructible_v<Instance>);

InstancePool::~InstancePool() {
  for (auto& chunk : chunks_) ASAN_UNPOISON_MEMORY_REGION(chunk.get(), sizeof(Slot) * kChunkSlots);
}

Instance* InstancePool::make() {
  void* at = nullptr;
  if (!free_.empty()) {
    at = free_.back();
    free_.pop_back();
  } else {
    if (fresh_ == kChunkSlots) {
      chunks_.push_back(std::make_unique_for_overwrite<Slot[]>(kChunkSlots));
      ASAN_POISON_MEMORY_REGION(chunks_.back().get(), sizeof(Slot) * kChunkSlots);
      fresh_ = 0;
    }
    at = &chunks_.back()[fresh_++];
  }
  ASAN_UNPOISON_MEMORY_REGION(at, sizeof(Instance));
  return ::new (at) Instance{};
}

void InstancePool::give_back(std::vector<Instance*>& ended) {
  free_.reserve(free_.size() + ended.size());
  for (auto it = ended.rbegin(); it != ended.rend(); ++it) {
    // Anything still holding an ended instance past its frame is caught in the sanitizer build.
    ASAN_POISON_MEMORY_REGION(*it, sizeof(Instance));
    free_.push_back(*it);
  }
  ended.clear();
}

}  // namespace ritmo
