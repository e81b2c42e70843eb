/*
 * Parses text into a list of input events sorted by frame, then plays them into the engine.
 * Parsing stops at the first bad line and reports its number. Two readers share the finished list
 * independently: feeding moves a cursor forward over the events and skips answers, while questions
 * search from the start and mark the answers they use.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/engine.h"
#include "platform/text_file.h"
#include "platform/whole_number.h"

namespace ritmo {

namespace {

struct EventSyntax {
  const char* name;
  ScriptEvent::Type type;
  // Words expected after the event name. The count must match exactly, so extra words are rejected
  // too.
  int args;
  const char* usage;
};

constexpr EventSyntax kEvents[] = {
    {"down", ScriptEvent::Type::Down, 0, "FRAME down"},
    {"up", ScriptEvent::Type::Up, 0, "FRAME up"},
    {"move", ScriptEvent::Type::Move, 2, "FRAME move X Y"},
    {"key", ScriptEvent::Type::Key, 1, "FRAME key CODE"},
    {"answer", ScriptEvent::Type::Answer, 1, "FRAME answer yes|no"},
};

constexpr double kMaxPosition = 1e9;
constexpr int kMaxKeyCode = 65535;

// Empty when the line is good; fills `event` (or leaves `blank`).
std::string parse_line(std::string line, ScriptEvent& event, bool& blank) {
  // A # cuts the line wherever it stands, so a line holding only a comment ends up blank.
  if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  blank = words.empty();
  if (blank) return {};

  if (!read_whole_number(words[0], event.frame) || event.frame < 0)
    return "frame \"" + words[0] + "\" must be a whole number, 0 or more";
  if (words.size() < 2) return "missing event after the frame";
  const auto* syntax = std::find_if(std::begin(kEvents), std::end(kEvents),
                                    [&](const EventSyntax& s) { return words[1] == s.name; });
  if (syntax == std::end(kEvents))
    return "unknown event \"" + words[1] + "\" (down, up, move, key or answer)";
  // This check also guarantees that words[2], and words[3] for a move, exist in the switch below.
  if (static_cast<int>(words.size()) - 2 != syntax->args)
    return std::string("expected \"") + syntax->usage + "\"";
  event.type = syntax->type;

  switch (event.type) {
    case ScriptEvent::Type::Move:
      // The finite check is needed beside the range check: NaN compares false with any limit and
      // would pass it.
      if (!read_whole_number(words[2], event.x) || !read_whole_number(words[3], event.y) ||
          !std::isfinite(event.x) || !std::isfinite(event.y) || std::abs(event.x) > kMaxPosition ||
          std::abs(event.y) > kMaxPosition)
        return "move needs two numbers X Y";
      break;
    case ScriptEvent::Type::Key:
      if (!read_whole_number(words[2], event.code) || event.code < 0 || event.code > kMaxKeyCode)
        return "key needs a key code 0.." + std::to_string(kMaxKeyCode);
      break;
    case ScriptEvent::Type::Answer:
      if (words[2] != "yes" && words[2] != "no") return "answer must be yes or no";
      event.yes = words[2] == "yes";
      break;
    case ScriptEvent::Type::Down:
    case ScriptEvent::Type::Up:
      break;
  }
  return {};
}

}  // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ScriptEvent event;
    bool blank = false;
    if (std::string why = parse_line(line, event, blank); !why.empty()) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    }
    if (!blank) script.events_.push_back(event);
  }
  // Lines may come in any frame order. The stable sort keeps the written order within a frame, so
  // "5 move 10 20" followed by "5 down" moves before pressing.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  // Flags match events by index, so they are set up only after sorting.
  script.answer_used_.assign(script.events_.size(), false);
  return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  std::string why;
  auto text = read_text_file(path, kMaxInputFileBytes, why);
  if (!text) {
    error = path + ": cannot read the input file: " + why;
    return std::nullopt;
  }
  auto script = parse(*text, why);
  if (!script) error = path + ": " + why;
  return script;
}

void InputScript::feed(Engine& engine, std::int64_t frame) {
  // The cursor only moves forward, so each event is passed once. Events of skipped frames aren't
  // lost: after frame 0, a call for frame 3 delivers those of 1, 2 and 3 in order.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const ScriptEvent& e = events_[next_];
    switch (e.type) {
      case ScriptEvent::Type::Down: engine.input_down(); break;
      case ScriptEvent::Type::Up: engine.input_up(); break;
      case ScriptEvent::Type::Move: engine.input_move_room(e.x, e.y); break;
      case ScriptEvent::Type::Key: engine.input_key(e.code); break;
      case ScriptEvent::Type::Answer: break;  // taken by the question that comes
    }
  }
}

bool InputScript::take_answer(std::int64_t frame) {
  // An answer becomes available at its frame and waits there until a question takes it, oldest
  // first. With "10 answer yes" and "20 answer no", a question at frame 5 gets the default and
  // uses up neither; two questions at frame 25 get yes, then no.
  for (std::size_t i = 0; i < events_.size() && events_[i].frame <= frame; ++i) {
    if (events_[i].type != ScriptEvent::Type::Answer || answer_used_[i]) continue;
    answer_used_[i] = true;
    return events_[i].yes;
  }
  return false;  // no answer scripted: the default is no
}

}  // namespace ritmo
