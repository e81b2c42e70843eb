#pragma once
// A form's copy of the reaction table, told as its departures from the canonical runs: the numbers
// it lacks and its few variant reactions; its block classes come from its row of the form table.
// The profile compiles into the form kind's collision handlers, a lacked number getting no handler
// at all (so the platform never puts the form back for it).
#include <map>
#include <vector>

#include "forms/block_classes.h"
#include "forms/reaction_runs.h"
#include "platform/kind.h"
#include "state/number_range.h"

namespace ritmo {

struct VariantReaction {
  NumberRange numbers;
  const char* name;  // what sets it apart, for the reaction matrix
  Reaction react;
};

struct FormProfile {
  int form;                               // object number of the form kind
  std::vector<NumberRange> lacks;         // besides the portal into its own kind, always lacked
  std::vector<VariantReaction> variants;  // replace the run's reaction for these numbers
};

// One cell of the reaction matrix: what the form does on contact with an object number.
struct ReactionEntry {
  enum class Type { None, Run, Block, Variant } type = Type::None;
  Run run = Run::R1;                    // the run that lists the number (all but None)
  BlockClass block = BlockClass::None;  // Block
  const char* variant = nullptr;        // Variant
  Reaction react = nullptr;             // Run, Variant
};

ReactionEntry reaction_entry(const FormProfile& profile, int number);

// The collision handlers of the form kind, one per number that has an entry.
std::map<int, CollisionHandler> compile_reactions(const FormProfile& profile);

}  // namespace ritmo
