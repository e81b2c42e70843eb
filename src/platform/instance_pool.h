#pragma once
// Where the engine keeps its instances: slots in chunks that never move, so an instance stays at
// one address for its life and until the engine gives its slot back after the frame it ended in.
// Slots are handed out in address order, so instances made one after another (a room's
// placements) lie one after another in memory, each on its own cache lines, and the walks in
// creation order read memory in sequence.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/instance.h"

namespace ritmo {

class InstancePool {
 public:
  InstancePool() = default;
  InstancePool(const InstancePool&) = delete;
  InstancePool& operator=(const InstancePool&) = delete;
  ~InstancePool();

  Instance* make();  // a default instance in a free slot
  // Takes back the slots of ended instances (given in creation order, so that they are handed
  // out again in that order) and empties `ended`.
  void give_back(std::vector<Instance*>& ended);

 private:
  static constexpr std::size_t kLine = 64;
  struct alignas(kLine) Slot {
    std::byte bytes[(sizeof(Instance) + kLine - 1) / kLine * kLine];
  };
  static constexpr std::size_t kChunkSlots = 512;

  std::vector<std::unique_ptr<Slot[]>> chunks_;
  std::size_t fresh_ = kChunkSlots;  // next never-used slot of the newest chunk
  std::vector<Instance*> free_;      // given back; the last is handed out first
};

}  // namespace ritmo
