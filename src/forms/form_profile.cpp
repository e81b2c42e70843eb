/*
 * Works out a form's reaction to an object number from the shared runs and the form's own
 * departures, then turns the results into collision handlers. The order of the tests settles
 * conflicts: lacked numbers first, then variants, the form's own portal, and last the run's
 * reaction.
 */
#include "forms/form_profile.h"

#include <algorithm>

#include "forms/form_table.h"

namespace ritmo {

ReactionEntry reaction_entry(const FormProfile& profile, int number) {
  ReactionEntry entry;
  const RunSpan* span = run_span_of(number);
  if (!span) return entry;
  const auto in = [number](const NumberRange& r) { return r.contains(number); };
  if (std::any_of(profile.lacks.begin(), profile.lacks.end(), in)) return entry;
  for (const VariantReaction& v : profile.variants) {
    // The first variant whose range holds the number wins.
    if (!v.numbers.contains(number)) continue;
    entry.run = span->run;
    entry.type = ReactionEntry::Type::Variant;
    entry.variant = v.name;
    entry.react = v.react;
    return entry;
  }
  // No form reacts to the portal into its own kind, unless a variant of its own says so.
  if (span->run == Run::R1 && portal_target(number) == profile.form) return entry;
  entry.run = span->run;
  if (span->run == Run::R3) {
    entry.block = block_class_of(profile.form, number);
    // A block the form passes through keeps type None, though its run is already set, so it gets
    // no handler.
    if (entry.block != BlockClass::None) entry.type = ReactionEntry::Type::Block;
    return entry;
  }
  entry.type = ReactionEntry::Type::Run;
  entry.react = span->react;
  return entry;
}

std::map<int, CollisionHandler> compile_reactions(const FormProfile& profile) {
  std::map<int, CollisionHandler> handlers;
  for (const RunSpan& span : reaction_runs()) {
    for (int n = span.first; n <= span.last; ++n) {
      const ReactionEntry entry = reaction_entry(profile, n);
      switch (entry.type) {
        case ReactionEntry::Type::None: break;
        case ReactionEntry::Type::Block:
          // The class is captured by value because the entry ends with this pass of the loop.
          handlers[n] = [cls = entry.block](Engine& e, Instance& self, Instance& other) {
            react_block(cls, e, self, other);
          };
          break;
        case ReactionEntry::Type::Run:
        case ReactionEntry::Type::Variant: handlers[n] = entry.react; break;
      }
    }
  }
  return handlers;
}

}  // namespace ritmo
