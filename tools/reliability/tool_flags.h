#pragma once
// The command lines of the tools: `--name VALUE` pairs and `--name` switches, in any order, and
// for some tools one bare word. A number must read whole and be at least its flag's least value,
// so that a typo stops the tool with a message in place of an exception or a nonsense figure.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ritmo {

struct ToolFlag {
  std::string name;  // with its dashes: "--kills"
  // Takes the value; the message when it is no good.
  std::function<std::optional<std::string>(const std::string& value)> take;
  bool takes_value = true;  // false: a switch, `--name` alone, taken with an empty value
};

ToolFlag count_flag(std::string name, int& target, int least = 0);
ToolFlag count_flag(std::string name, std::int64_t& target, std::int64_t least = 0);
ToolFlag seed_flag(std::string name, std::uint64_t& target);
ToolFlag text_flag(std::string name, std::string& target);
// `--name` alone sets the target.
ToolFlag switch_flag(std::string name, bool& target);

// Reads `args` (the program's name left out) into the flags. Given `word`, one argument that is
// not a flag (it does not start with a dash) lands there; without it, or for a second one, it is
// refused. Nullopt when every argument was known and every value good; else the message that
// says what is wrong.
std::optional<std::string> read_tool_flags(const std::vector<std::string>& args,
                                           const std::vector<ToolFlag>& flags,
                                           std::string* word = nullptr);

}  // namespace ritmo
