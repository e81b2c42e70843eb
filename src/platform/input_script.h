#pragma once
// A scripted input run: one event a line, `FRAME EVENT [ARGS]`, `#` starts a comment.
// Events: down, up, move X Y (room coordinates), key CODE (a key released),
// answer yes|no (the answer to the next yes/no question asked at or after FRAME; default no).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ritmo {

class Engine;

struct ScriptEvent {
  enum class Type { Down, Up, Move, Key, Answer };
  std::int64_t frame = 0;
  Type type = Type::Down;
  double x = 0, y = 0;  // Move
  int code = 0;         // Key
  bool yes = false;     // Answer
};

class InputScript {
 public:
  // Parses the text; on a bad line returns nullopt and sets `error` to "line N: what is wrong".
  static std::optional<InputScript> parse(const std::string& text, std::string& error);
  static std::optional<InputScript> load(const std::string& path, std::string& error);

  // Feeds the engine the pointer and key events of this frame (call before engine.step_frame()).
  void feed(Engine& engine, std::int64_t frame);
  // The answer to a question asked during `frame`: the earliest unused answer at or before it.
  bool take_answer(std::int64_t frame);

  const std::vector<ScriptEvent>& events() const { return events_; }

 private:
  std::vector<ScriptEvent> events_;  // sorted by frame, file order within a frame
  std::size_t next_ = 0;
  std::vector<bool> answer_used_;
};

}  // namespace ritmo
