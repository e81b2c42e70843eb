/*
 * Turns the command line into a RunOptions and writes the help text, both from one table of flags,
 * so a flag added there is parsed and listed alike. Parsing walks the arguments once: each flag is
 * looked up, its value found, and its table entry stores and checks that value. Rules that involve
 * more than one flag wait until the walk is over, so flags may come in any order. The first
 * problem met ends the parse with a message.
 */
#include "platform/options.h"

#include <algorithm>
#include <set>

#include "platform/whole_number.h"

namespace ritmo {

namespace {

// The runs a flag is accepted in; parse_options enforces it and usage_text shows it as a tag.
enum class Mode { Both, Headless, Desktop };

// `apply` stores the value before judging it, which does no harm because parse_options drops the
// whole RunOptions on an error.
struct Flag {
  const char* name;
  const char* value;  // nullptr: the flag takes no value
  Mode mode;
  const char* help;
  // Empty when the value is good.
  std::string (*apply)(RunOptions&, const std::string&);
};

// Refusing empty text lets an empty string in RunOptions mean that the flag was not given.
std::string need_text(const std::string& v, const char* what) {
  return v.empty() ? std::string(what) + " must not be empty" : std::string();
}

// The order here is the order of the help lines. The lambdas capture nothing, which is what lets
// them convert to plain function pointers.
const Flag kFlags[] = {
    {"--headless", nullptr, Mode::Both, "run without a window, as fast as possible, and report",
     [](RunOptions& o, const std::string&) { o.headless = true; return std::string(); }},
    {"--room", "NAME", Mode::Both, "apply the start-up defaults and start in room NAME",
     [](RunOptions& o, const std::string& v) { o.room = v; return need_text(v, "--room"); }},
    {"--room-file", "FILE", Mode::Both, "the same with a room read from FILE (Tiled JSON)",
     [](RunOptions& o, const std::string& v) { o.room_file = v; return need_text(v, "--room-file"); }},
    {"--frames", "N", Mode::Both, "stop after N frames (headless default 600; desktop: until quit)",
     [](RunOptions& o, const std::string& v) {
       std::int64_t n = 0;
       if (!read_whole_number(v, n) || n < 0) return "--frames needs a whole number 0 or more, not \"" + v + "\"";
       o.frames = n;
       // Not `""`: the lambda's return type is deduced, so both returns must be std::string.
       return std::string();
     }},
    {"--input", "FILE", Mode::Both, "scripted input, one `FRAME EVENT [ARGS]` a line",
     [](RunOptions& o, const std::string& v) { o.input = v; return need_text(v, "--input"); }},
    {"--save-dir", "DIR", Mode::Both, "folder of the save slots (default $XDG_DATA_HOME/ritmo)",
     [](RunOptions& o, const std::string& v) { o.save_dir = v; return need_text(v, "--save-dir"); }},
    {"--seed", "N", Mode::Both, "seed of the random numbers (headless default 0; desktop: clock)",
     [](RunOptions& o, const std::string& v) {
       std::uint64_t n = 0;
       if (!read_whole_number(v, n)) return "--seed needs a whole number 0 or more, not \"" + v + "\"";
       o.seed = n;
       return std::string();
     }},
    {"--report", "FILE", Mode::Headless, "write the JSON report to FILE (default standard output)",
     [](RunOptions& o, const std::string& v) { o.report = v; return need_text(v, "--report"); }},
    {"--screenshot", "FILE", Mode::Desktop, "write a BMP picture of the last frame on quit",
     [](RunOptions& o, const std::string& v) { o.screenshot = v; return need_text(v, "--screenshot"); }},
    {"--help", nullptr, Mode::Both, "print this help and exit",
     [](RunOptions& o, const std::string&) { o.help = true; return std::string(); }},
};

const Flag* find_flag(const std::string& name) {
  auto it = std::find_if(std::begin(kFlags), std::end(kFlags),
                         [&](const Flag& f) { return name == f.name; });
  return it == std::end(kFlags) ? nullptr : &*it;
}

}  // namespace

std::string usage_text() {
  std::string text =
      "usage: ritmo [--room NAME | --room-file FILE] [--frames N] [--input FILE] [--save-dir DIR]\n"
      "             [--seed N] [--screenshot FILE]\n"
      "       ritmo --headless [--room NAME | --room-file FILE] [--frames N] [--input FILE]\n"
      "             [--save-dir DIR] [--seed N] [--report FILE]\n"
      "       ritmo --help\n\n";
  for (const Flag& f : kFlags) {
    std::string left = std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
    // Pads to column 22, so `  --seed N` (10 characters) gains 12 spaces; a longer left part still
    // gets one space before its help.
    left.resize(std::max<std::size_t>(left.size() + 1, 22), ' ');
    text += left + f.help;
    if (f.mode == Mode::Headless) text += " [headless]";
    if (f.mode == Mode::Desktop) text += " [desktop]";
    text += "\n";
  }
  text +=
      "\nInput file events: down, up (the pointer button), move X Y (room coordinates),\n"
      "key CODE (a key released), answer yes|no (the next question's answer; default no).\n"
      "# starts a comment.\n";
  return text;
}

std::optional<RunOptions> parse_options(const std::vector<std::string>& args, std::string& error) {
  RunOptions o;
  std::set<std::string> seen;
  std::vector<const Flag*> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    bool inline_value = false;
    // Splits at the first equals sign only: `--input=a=b` gives the value `a=b`.
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.erase(eq);
      // Tells `--room=`, an empty value that need_text refuses, from `--room`, which takes the
      // next argument.
      inline_value = true;
    }
    const Flag* flag = find_flag(name);
    if (!flag) {
      error = "unknown flag " + args[i];
      return std::nullopt;
    }
    // The name is already cut from its value, so `--seed 1 --seed=2` counts as a repeat.
    if (!seen.insert(name).second) {
      error = name + " given twice";
      return std::nullopt;
    }
    if (flag->value && !inline_value) {
      if (i + 1 >= args.size()) {
        error = name + " needs " + flag->value;
        return std::nullopt;
      }
      // Taken whatever it looks like: `--room --headless` asks for a room called `--headless`. The
      // increment keeps the loop from reading it as a flag.
      value = args[++i];
    } else if (!flag->value && inline_value) {
      error = name + " takes no value";
      return std::nullopt;
    }
    if (std::string why = flag->apply(o, value); !why.empty()) {
      error = why;
      return std::nullopt;
    }
    given.push_back(flag);
  }
  // Help skips the checks below, but an error in the walk above still wins over it.
  if (o.help) return o;
  if (!o.room.empty() && !o.room_file.empty()) {
    error = "--room and --room-file cannot be given together";
    return std::nullopt;
  }
  // Checked only now because `--report FILE --headless` is as good as the other order.
  for (const Flag* f : given) {
    if (f->mode == Mode::Headless && !o.headless) {
      error = std::string(f->name) + " needs --headless";
      return std::nullopt;
    }
    if (f->mode == Mode::Desktop && o.headless) {
      error = std::string(f->name) + " is for the window, not --headless";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace ritmo
