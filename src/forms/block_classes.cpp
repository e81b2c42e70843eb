/*
 * Decides what a block contact does to a form and carries it out. The form table gives the class
 * for a form and block number; the class's row then gives one rule per gravity sense, and the
 * vertical speed picks between that rule's two results. Choosing the verdict changes nothing in
 * the game, so it can be asked without a contact; only the reaction moves, stops or kills the
 * form.
 */
#include "forms/block_classes.h"

#include <array>

#include "forms/ball_doble.h"
#include "forms/footing.h"
#include "forms/form_table.h"
#include "forms/reaction_runs.h"
#include "forms/shared_behaviours.h"
#include "platform/engine.h"
#include "state/object_numbers.h"

namespace ritmo {

namespace {

enum class SpeedTest {
  Always,
  Falling,  // vertical speed above 0
  Rising,   // vertical speed below 0
};

// Under one gravity sense: `then` when the test holds, `otherwise` when it does not.
struct GravRule {
  SpeedTest when;
  BlockVerdict then;
  BlockOutcome otherwise;
};

struct ClassRow {
  BlockClass cls;
  const char* name;
  Reaction prelude;                 // runs first on every contact, under every sense
  std::array<GravRule, 3> by_grav;  // grav 0, 1, 2
};

constexpr BlockVerdict kNothing{BlockOutcome::Nothing, 0};
constexpr BlockVerdict kHalt{BlockOutcome::Halt, 0};
constexpr BlockVerdict kDie{BlockOutcome::Die, 0};
constexpr BlockVerdict contact(double max) { return {BlockOutcome::Contact, max}; }

// The landings toward the floor above pass a negative maximum, which leaves the reach to the
// platform's search distance; the game's levels rely on that reach.
constexpr GravRule kLandBelow{SpeedTest::Falling, contact(10), BlockOutcome::Die};
constexpr GravRule kLandAbove{SpeedTest::Rising, contact(-30), BlockOutcome::Die};
// The test holds at every speed, so the second result is never reached; it repeats the outcome
// only to fill the rule.
constexpr GravRule kAlways(BlockVerdict v) { return {SpeedTest::Always, v, v.outcome}; }

// The None row must stay first, since the lookup falls back to it for a class with no row.
constexpr ClassRow kClasses[] = {
    {BlockClass::None, "none", nullptr, {kAlways(kNothing), kAlways(kNothing), kAlways(kNothing)}},
    {BlockClass::L, "L", nullptr, {kLandBelow, kLandAbove, kAlways(kNothing)}},
    {BlockClass::LJ, "LJ", refill_jumps, {kLandBelow, kLandAbove, kAlways(kNothing)}},
    {BlockClass::S30, "S30", nullptr,
     {kAlways(contact(30)), kAlways(contact(30)), kAlways(contact(30))}},
    {BlockClass::S30g, "S30g", nullptr,
     {kAlways(contact(30)), kAlways(contact(-30)), kAlways(kHalt)}},
    {BlockClass::S50g, "S50g", nullptr,
     {kAlways(contact(50)), kAlways(contact(-50)), kAlways(kNothing)}},
    {BlockClass::D, "D", nullptr, {kAlways(kDie), kAlways(kDie), kAlways(kDie)}},
};

const ClassRow& row_of(BlockClass cls) {
  for (const ClassRow& row : kClasses)
    if (row.cls == cls) return row;
  return kClasses[0];
}

bool holds(SpeedTest test, double vspeed) {
  switch (test) {
    case SpeedTest::Always: return true;
    case SpeedTest::Falling: return vspeed > 0;
    case SpeedTest::Rising: return vspeed < 0;
  }
  return false;
}

}  // namespace

const char* block_class_name(BlockClass cls) { return row_of(cls).name; }

// A sense outside 0..2 has no rule and does nothing; the check also keeps the array index in
// bounds.
BlockVerdict block_verdict(BlockClass cls, int grav, double vspeed) {
  if (grav < 0 || grav > 2) return kNothing;
  const GravRule& rule = row_of(cls).by_grav[static_cast<std::size_t>(grav)];
  if (holds(rule.when, vspeed)) return rule.then;
  return {rule.otherwise, 0};
}

BlockClass block_class_of(int form, int block) {
  if (block < O_PISO_FIRST || block > O_PISO_LAST) return BlockClass::None;
  const FormRow* row = find_form(form);
  // A passed block is tested before the class is chosen, so it overrides both class columns. Rows
  // with -1 pass none, as no block number here is negative.
  if (!row || block == row->passes_block) return BlockClass::None;
  return block == O_PISO_FIRST ? row->block_77 : row->blocks_78_106;
}

void react_block(BlockClass cls, Engine& engine, Instance& form, Instance& block) {
  const ClassRow& row = row_of(cls);
  // This runs whatever the verdict turns out to be, so a double-jumper gets its jumps back even on
  // a contact that kills it.
  if (row.prelude) row.prelude(engine, form, block);
  const BlockVerdict verdict = block_verdict(cls, current_grav(engine), form.vspeed);
  switch (verdict.outcome) {
    case BlockOutcome::Nothing: break;
    case BlockOutcome::Contact:
      // The move needs the direction of motion, so it comes before the vertical speed is cleared.
      engine.move_contact_solid(form, form.direction(), verdict.max_distance);
      form.set_vspeed(0);
      break;
    case BlockOutcome::Halt: form.set_vspeed(0); break;
    case BlockOutcome::Die: KillPlayer(engine, form); break;
  }
}

}  // namespace ritmo
