// The collision phase: each instance in creation order meets the partners it overlaps, pair by
// pair, each pair tested when its turn comes.
#include "platform/engine_impl.h"

namespace ritmo {

// The passes of an actor's turn, in order.
enum class PairPass {
  SolidMovedInto,  // solid partners it did not overlap before its move: it moved into them
  SolidMovedIn,    // solid partners it overlapped there too: they moved into it
  Others,          // the partners that are not solid
};

struct CollisionTurn {
  const Kind& kind;
  Instance& self;
  std::uint64_t serial;
  Bounds box;  // the actor's bounds as they are now
  PairPass pass = PairPass::SolidMovedInto;
};

void Engine::Impl::run_collision_phase() {
  const std::uint64_t serial = ++phase_serial;
  const InstanceId born_before = next_id;  // instances made during the phase join from the next
  auto wants = [](const Kind& k) { return !k.collision.empty(); };
  each_acting(serial, order.size(), wants, [&](const Kind& k, Instance& self) {
    collide(k, self, serial, born_before);
  });
}

// One actor's turn: the passes in order, each over its partner kinds in plan order (ascending
// number), each kind's partners in creation order. A resting form so lands on its floor before a
// wall that scrolls into its side is met, and before a pad, portal or trigger on the floor acts.
void Engine::Impl::collide(const Kind& k, Instance& self, std::uint64_t serial,
                           InstanceId born_before) {
  CollisionTurn turn{k, self, serial, {}, PairPass::SolidMovedInto};
  if (!bounds_at(self, self.x, self.y, turn.box)) return;
  const std::shared_ptr<const CollisionPlan> held = collision_plan(k);  // a handler may edit kinds
  const CollisionPlan& plan = *held;
  KindEntry* partner = nullptr;  // the kind being scanned
  const std::function<PairOutcome(Instance&)> visit = [&](Instance& other) {
    return meet_pair(turn, *partner, other);
  };
  struct Span {
    PairPass pass;
    std::size_t from, to;
  };
  const std::size_t all = plan.partners.size();
  for (const Span s : {Span{PairPass::SolidMovedInto, 0, plan.solid},
                       Span{PairPass::SolidMovedIn, 0, plan.solid},
                       Span{PairPass::Others, plan.solid, all}}) {
    turn.pass = s.pass;
    for (std::size_t i = s.from; i < s.to; ++i) {
      partner = entry(plan.partners[i]);
      if (!partner || partner->live == 0) continue;
      if (!scan_partners(*partner, self, turn.box, born_before, visit)) return;
    }
  }
}

// The rules of one overlapping pair: it is met in its pass (solid partners first, those the actor
// moved into before those that moved into it); a solid partner puts the actor back at its
// position before this frame's motion before the handler runs; an actor that died or changed
// kind meets nothing more in the phase.
PairOutcome Engine::Impl::meet_pair(CollisionTurn& turn, KindEntry& partner, Instance& other) {
  Instance& self = turn.self;
  const bool solid = partner.kind.solid;
  if (solid) {
    Bounds before;
    const bool moved_in = bounds_at(self, self.xprevious, self.yprevious, before) &&
                          touches(self, self.xprevious, self.yprevious, before, other);
    if (turn.pass != (moved_in ? PairPass::SolidMovedIn : PairPass::SolidMovedInto))
      return PairOutcome::Passed;
  } else if (turn.pass != PairPass::Others) {
    return PairOutcome::Passed;
  }
  guarded(&self, &other, [&] {
    if (solid) {
      self.x = self.xprevious;
      self.y = self.yprevious;
    }
    auto h = turn.kind.collision.find(partner.kind.number);
    if (h != turn.kind.collision.end() && h->second) h->second(engine, self, other);
  });
  const bool going = still_acting(self, turn.serial) && bounds_at(self, self.x, self.y, turn.box);
  return going ? PairOutcome::GoOn : PairOutcome::Done;
}

}  // namespace ritmo
