#pragma once
// A designed level played in-process from a recording, frame by frame, as the headless program
// plays it.
#include <cstdint>
#include <filesystem>
#include <string>

#include "game.h"
#include "platform/headless/runner.h"

namespace ritmo::test {

struct LevelRun {
  LevelRun(const std::string& room, const std::filesystem::path& input,
           const std::filesystem::path& saves)
      : room(room) {
    RunOptions o;
    o.headless = true;
    o.room = room;
    o.input = input.string();
    o.save_dir = saves.string();
    error = start_session(s, o, whole_game());
  }

  void step() {
    if (s.script) s.script->feed(s.engine, frame);
    s.engine.step_frame();
    ++frame;
  }

  bool in_level() const { return s.engine.room_name() == room; }

  std::string room;
  Session s;
  std::string error;
  std::int64_t frame = 0;
};

}  // namespace ritmo::test
