/*
 * Turns a tool's command line into values written straight into the caller's variables. Each flag
 * maker returns a ToolFlag whose take function holds a reference to its target; read_tool_flags
 * finds the flag by name, calls take and stops at the first message. The targets must therefore
 * outlive the flags.
 */
#include "reliability/tool_flags.h"

#include <utility>

#include "platform/whole_number.h"

namespace ritmo {
namespace {

// The target is written only after both checks pass, so a refused value leaves the default in
// place. With a least of 1, "0" reads as a number but is refused by the second check.
template <typename T>
ToolFlag number_flag(std::string name, T& target, T least, const char* what) {
  return {name, [&target, least, what, name](const std::string& v) -> std::optional<std::string> {
            T n{};
            if (!read_whole_number(v, n))
              return name + " takes " + what + ", not \"" + v + "\"";
            if (n < least) return name + " must be at least " + std::to_string(least);
            target = n;
            return std::nullopt;
          }};
}

}  // namespace

ToolFlag count_flag(std::string name, int& target, int least) {
  return number_flag<int>(std::move(name), target, least, "a whole number");
}

ToolFlag count_flag(std::string name, std::int64_t& target, std::int64_t least) {
  return number_flag<std::int64_t>(std::move(name), target, least, "a whole number");
}

ToolFlag seed_flag(std::string name, std::uint64_t& target) {
  return number_flag<std::uint64_t>(std::move(name), target, 0, "a whole number of 0 or more");
}

ToolFlag text_flag(std::string name, std::string& target) {
  return {std::move(name), [&target](const std::string& v) -> std::optional<std::string> {
            target = v;
            return std::nullopt;
          }};
}

ToolFlag switch_flag(std::string name, bool& target) {
  return {std::move(name),
          [&target](const std::string&) -> std::optional<std::string> {
            target = true;
            return std::nullopt;
          },
          false};
}

// Flags ahead of a bad argument have already written their targets when the message comes back.
std::optional<std::string> read_tool_flags(const std::vector<std::string>& args,
                                           const std::vector<ToolFlag>& flags, std::string* word) {
  bool word_taken = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (word && !args[i].empty() && args[i][0] != '-') {
      if (word_taken) return "one name only, not also \"" + args[i] + "\"";
      *word = args[i];
      word_taken = true;
      continue;
    }
    const ToolFlag* flag = nullptr;
    for (const ToolFlag& f : flags)
      if (f.name == args[i]) flag = &f;
    if (!flag) return "unknown flag \"" + args[i] + "\"";
    if (!flag->takes_value) {
      if (auto bad = flag->take("")) return bad;
      continue;
    }
    if (i + 1 >= args.size()) return args[i] + " needs a value";
    // The next argument is the value even when it starts with a dash; ++i keeps the loop from
    // reading it again as a flag.
    if (auto bad = flag->take(args[++i])) return bad;
  }
  return std::nullopt;
}

}  // namespace ritmo
