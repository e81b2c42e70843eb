#pragma once
// What finishing a level pays: its coins, its completion flag and a step of the difficulty's
// in-order counter when the level is the next in order.
namespace ritmo {

struct GameState;

// The award of level n on difficulty k, for an existing pair.
void pay_level_award(GameState& state, int n, int k);

// Coins that pass into the balance, which has no upper bound but must not wrap around.
void add_coins(GameState& state, int amount);

}  // namespace ritmo
