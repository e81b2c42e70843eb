// The bounds caches of large partner kinds and the scan that meets an actor's partners of one kind.
#include <algorithm>
#include <limits>

#include "platform/engine_impl.h"

namespace ritmo {

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();  // bounds that meet nothing

auto by_id = [](const Instance* a, InstanceId id) { return a->id < id; };
}  // namespace

// Nothing runs between the motion phase and the collision phase, so the caches that the motion
// phase fills are the ones the collision phase would build. A small room stays in the processor's
// cache from walk to walk and builds the ones it needs when it needs them.
bool Engine::Impl::start_filling_caches() {
  if (order.size() < kLargeRoom) return false;
  bool any = false;
  for (KindEntry* e : populated) e->filling = false;
  for (KindEntry* e : populated) {
    if (e->live == 0 || e->kind.collision.empty()) continue;
    const std::shared_ptr<const CollisionPlan> plan = collision_plan(e->kind);
    for (const int number : plan->partners) {  // the partners of a kind present
      KindEntry* partner = entry(number);
      if (!partner || partner->filling || partner->members.size() < kCachedKindSize) continue;
      partner->filling = any = true;
      partner->cache.start(cache_epoch);
    }
  }
  return any;
}

void Engine::Impl::fill_cache(const Kind& k, Instance& inst) {
  KindEntry& e = *entry(k.number);
  Bounds b;
  if (e.filling && bounds_at(inst, inst.x, inst.y, b)) e.cache.add(&inst, b);
}

void Engine::Impl::build_cache(KindEntry& e, InstanceId born_before) {
  BoundsCache& c = e.cache;
  c.start(cache_epoch);
  // Members ascend by id: the ones made during the phase are the last.
  const auto end = std::lower_bound(e.members.begin(), e.members.end(), born_before, by_id);
  // Written in place, then cut to the entries made: one bounds test per member and no more.
  c.who.resize(static_cast<std::size_t>(end - e.members.begin()));
  c.bounds.resize(c.who.size());
  std::size_t made = 0;
  for (auto it = e.members.begin(); it != end; ++it) {
    Instance* inst = *it;
    if (inst->alive && bounds_at(*inst, inst->x, inst->y, c.bounds[made])) c.who[made++] = inst;
  }
  c.who.resize(made);
  c.bounds.resize(made);
}

// After a handler that was handed `inst`: its entry follows it.
void Engine::Impl::refresh_cached(const Instance& inst) {
  KindEntry* e = entry(inst.kind);
  if (!e || e->cache.epoch != cache_epoch) return;
  BoundsCache& c = e->cache;
  auto at = std::lower_bound(c.who.begin(), c.who.end(), inst.id, by_id);
  if (at == c.who.end() || *at != &inst) return;
  Bounds b;
  if (!inst.alive || !bounds_at(inst, inst.x, inst.y, b)) b = {kNever, kNever, -kNever, -kNever};
  c.set(static_cast<std::size_t>(at - c.who.begin()), b);
}

// A cache is exact between handlers, since nothing moves there, as long as every handler's changes
// are followed: the pair's two instances are refreshed after it, and a handler that reached other
// instances or changed a kind drops every cache (meet_pair). When a visit changed the list being
// scanned (the cache dropped, or a kind's members changed), the scan takes the list as it is now
// and goes on after the partner just met.
bool Engine::Impl::scan_partners(KindEntry& partner, const Instance& self, const Bounds& self_box,
                                 InstanceId born_before,
                                 const std::function<PairOutcome(Instance&)>& visit) {
  auto scan = [&](const std::vector<Instance*>& who, auto&& overlapping, auto&& changed,
                  auto&& renew) {
    std::size_t j = 0;
    while (j < who.size()) {
      Instance& other = *who[j];
      const PairOutcome met = overlapping(j, other) ? visit(other) : PairOutcome::Passed;
      if (met == PairOutcome::Done) return false;
      if (met == PairOutcome::Passed || !changed()) {
        ++j;
        continue;
      }
      renew();
      auto next = std::upper_bound(who.begin(), who.end(), other.id,
                                   [](InstanceId id, const Instance* x) { return id < x->id; });
      j = static_cast<std::size_t>(next - who.begin());
    }
    return true;
  };
  const int number = partner.kind.number;
  if (partner.members.size() >= kCachedKindSize) {
    BoundsCache& c = partner.cache;
    if (c.epoch != cache_epoch) build_cache(partner, born_before);
    return scan(
        c.who,
        [&](std::size_t j, const Instance& other) {
          return bounds_meet(self_box, c.bounds[j]) && other.alive && other.kind == number &&
                 touches(self, self.x, self.y, self_box, other);
        },
        [&] { return c.epoch != cache_epoch; }, [&] { build_cache(partner, born_before); });
  }
  std::uint64_t version = members_version;
  return scan(
      partner.members,
      [&](std::size_t, const Instance& other) {
        return other.alive && other.id < born_before &&
               touches(self, self.x, self.y, self_box, other);
      },
      [&] { return members_version != version; }, [&] { version = members_version; });
}

}  // namespace ritmo
