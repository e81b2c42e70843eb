// The level-end reward markers: one kind per level and difficulty, made from the level table.
// Each scrolls with the world and pays its level's award in the first frame in which it lies
// wholly outside the room. The engine tells an instance once when it goes outside, and a marker
// never comes back in, so the notification alone keeps it to a single payment.
#include "frontend/rewards.h"

#include "frontend/front_kinds.h"
#include "frontend/level_table.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "world/shared_behaviours.h"

namespace ritmo {

namespace {

// The counter moves only from the value just before this step, so levels count in order.
void step_counter(Slots<5>& amor, int slot, int from) {
  if (amor[slot] == from) amor[slot] = from + 1;
}

}  // namespace

void add_coins(GameState& state, int amount) { state.coins[1] = add_without_wrap(state.coins[1], amount); }

void pay_level_award(GameState& state, int n, int k) {
  add_coins(state, level_coins(n));
  completion_flag(state, n, k) = 1;
  const int counter = difficulty_row(k).counter_slot;
  if (counter == 0) return;
  if (n == kLevelCount)
    step_counter(state.amor, kLastLevelCounterSlot, k - 1);
  else
    step_counter(state.amor, counter, n - 1);
}

void register_reward_markers(Engine& engine) {
  for (const LevelPair& p : level_pairs()) {
    Kind& marker = define_front_kind(engine, kind_number(PageRole::Reward, p.n, p.k),
                                     kind_name(PageRole::Reward, p.n, p.k), "S_FINAL_MARCA");
    MoveWithWorld(marker);
    marker.outside_room = [n = p.n, k = p.k](Engine& e, Instance&) {
      pay_level_award(game_state(e), n, k);
    };
  }
}

}  // namespace ritmo
