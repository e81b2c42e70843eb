// The kinds' indexes and the scan that meets an actor's partners of one kind.
#include <algorithm>
#include <cmath>

#include "platform/engine_impl.h"

namespace ritmo {

namespace {
constexpr std::int64_t kRebuildFrames = 1024;  // the shift's rounding stays far inside the margin

auto by_id = [](const Instance* a, const Instance* b) { return a->id < b->id; };
}  // namespace

bool Engine::Impl::use_index(const KindEntry& e) const {
  return e.members.size() >= kIndexedKindSize && !exposed && !held_outside;
}

// After anything that may have moved the instance, changed its shape or its kind: it is tested
// where it stands from now on.
void Engine::Impl::index_touch(Instance& inst) {
  KindEntry* e = entry(inst.kind);
  if (!e || !e->index.built) {
    inst.indexed = kNotIndexed;
    return;
  }
  if (inst.indexed == kLoose && inst.indexed_kind == inst.kind) return;
  inst.indexed = kLoose;
  inst.indexed_kind = inst.kind;
  e->index.loose.push_back(&inst);
}

// Every index is made again when next asked: a handler reached instances that the engine cannot
// follow, or the room's instances all changed.
void Engine::Impl::drop_indexes() {
  for (KindEntry* e : populated) e->index.drop();
  ++members_version;
}

void Engine::Impl::build_index(KindEntry& e) {
  KindIndex& x = e.index;
  x.built = true;
  x.built_frame = frame;
  x.sorted.clear();
  x.loose.clear();
  x.widest = 0;
  for (Instance* inst : e.members) {
    const bool parked = inst->parked_at >= 0;
    if (parked) {
      settle(*inst);
      if (inst->indexed & kSorted) --parked_sorted;  // counted again below when it stays so
    }
    Bounds b;
    if (!inst->alive || !bounds_at(*inst, inst->x, inst->y, b)) {
      inst->indexed = kNotIndexed;
      continue;
    }
    inst->indexed = kSorted;
    if (parked) ++parked_sorted;
    inst->indexed_kind = e.kind.number;
    if (inst->image_angle != 0) {
      const MaskOffsets& m = masks[static_cast<std::size_t>(inst->sprite)];
      const double w = std::max(std::abs(m.left), std::abs(m.right)) * std::abs(inst->image_xscale);
      const double h = std::max(std::abs(m.top), std::abs(m.bottom)) * std::abs(inst->image_yscale);
      const double r = std::hypot(w, h);
      b = {inst->x - r, inst->y - r, inst->x + r, inst->y + r};
      inst->indexed = kSorted | kAnyAngle;
    }
    x.widest = std::max(x.widest, b.max_x - b.min_x);
    x.sorted.push_back(
        {{b.min_x - shift_x, b.min_y - shift_y, b.max_x - shift_x, b.max_y - shift_y}, inst});
  }
  std::sort(x.sorted.begin(), x.sorted.end(), [](const IndexEntry& a, const IndexEntry& b) {
    return a.bounds.min_x < b.bounds.min_x;
  });
}

// Appends the live members of the kind whose bounds may meet `box` (edges included), each once,
// ascending by id. A superset: the callers test each where it stands.
void Engine::Impl::query_index(KindEntry& e, const Bounds& box, std::vector<Instance*>& out) {
  KindIndex& x = e.index;
  if (!x.built || x.loose.size() > 32 + x.sorted.size() / 4 || frame - x.built_frame > kRebuildFrames)
    build_index(e);
  const int number = e.kind.number;
  // The shift is a sum rounded once a frame, like each instance's position: a margin far wider
  // than what they can drift apart in kRebuildFrames frames.
  const double scale = 1 + std::abs(shift_x) + std::abs(shift_y) + std::abs(box.min_x) +
                       std::abs(box.max_x) + std::abs(box.min_y) + std::abs(box.max_y);
  const double margin = 1e-6 * scale;
  const Bounds q{box.min_x - shift_x - margin, box.min_y - shift_y - margin,
                 box.max_x - shift_x + margin, box.max_y - shift_y + margin};
  const std::size_t first = out.size();
  auto from = std::lower_bound(x.sorted.begin(), x.sorted.end(), q.min_x - x.widest,
                               [](const IndexEntry& a, double v) { return a.bounds.min_x < v; });
  for (auto it = from; it != x.sorted.end() && it->bounds.min_x <= q.max_x; ++it) {
    const Bounds& b = it->bounds;
    if (b.max_x < q.min_x || b.max_y < q.min_y || b.min_y > q.max_y) continue;
    Instance* inst = it->inst;
    if (inst->alive && (inst->indexed & kSorted) && inst->indexed_kind == number)
      out.push_back(inst);
  }
  for (Instance* inst : x.loose)
    if (inst->alive && inst->indexed == kLoose && inst->indexed_kind == number &&
        inst->kind == number)
      out.push_back(inst);
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), by_id);
  out.erase(std::unique(out.begin() + static_cast<std::ptrdiff_t>(first), out.end()), out.end());
}

// The partners of the kind, made before `born_before`, with an id above `after`, that may meet
// `box`, ascending by id.
void Engine::Impl::partners_after(KindEntry& partner, const Bounds& box, InstanceId after,
                                  InstanceId born_before, std::vector<Instance*>& out) {
  out.clear();
  if (use_index(partner)) {
    query_index(partner, box, out);
    std::erase_if(out, [&](const Instance* i) { return i->id <= after || i->id >= born_before; });
    return;
  }
  for (Instance* inst : partner.members)
    if (inst->id > after && inst->id < born_before) out.push_back(inst);
}

// The partners are taken as they stand when the scan begins, and again after a met pair that may
// have changed which ones there are: the actor's bounds moved, or a kind's members changed (or
// the indexes were dropped). The scan then goes on after the partner just met.
bool Engine::Impl::scan_partners(KindEntry& partner, const Instance& self, const Bounds& self_box,
                                 InstanceId born_before,
                                 const std::function<PairOutcome(Instance&)>& visit) {
  const int number = partner.kind.number;
  std::vector<Instance*>& near = scan_scratch;
  partners_after(partner, self_box, 0, born_before, near);
  Bounds box_then = self_box;
  std::uint64_t version = members_version;
  std::size_t j = 0;
  while (j < near.size()) {
    Instance& other = *near[j++];
    if (parked_count > 0 && other.parked_at >= 0) settle(other);
    if (!other.alive || other.kind != number || !touches(self, self.x, self.y, self_box, other))
      continue;
    const PairOutcome met = visit(other);
    if (met == PairOutcome::Done) return false;
    if (met == PairOutcome::Passed) continue;
    const bool moved = self_box.min_x != box_then.min_x || self_box.max_x != box_then.max_x ||
                       self_box.min_y != box_then.min_y || self_box.max_y != box_then.max_y;
    if (!moved && version == members_version) continue;
    box_then = self_box;
    version = members_version;
    partners_after(partner, self_box, other.id, born_before, near);
    j = 0;
  }
  return true;
}

}  // namespace ritmo
