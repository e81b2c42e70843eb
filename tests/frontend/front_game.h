#pragma once
// The whole game with its shipped rooms and settings (one of them replaced by a room file if
// asked), save slots in memory, and a pointer that clicks on instances.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/game_fixture.h"
#include "game.h"
#include "platform/engine.h"
#include "platform/startup.h"
#include "state/game_state.h"

namespace ritmo::test {

class FrontGame {
  // Declared before the engine, which refers to them, so that they outlive it.
  MemorySlots own_slots_;
  MemorySlots* slots_;

 public:
  // `room_file`, when given, is a room file loaded in the place of the game's room of its name.
  explicit FrontGame(MemorySlots* shared_slots = nullptr, const std::string& room_file = "")
      : slots_(shared_slots ? shared_slots : &own_slots_) {
    register_game(engine);
    const std::string error = load_game_data(engine, asset_dir(), room_file, nullptr);
    EXPECT_EQ(error, "");
    engine.set_slot_store(slots_);
    engine.enable_log(true);
  }

  // The game as it starts: the first room, no defaults but the start-up controller's.
  void start_game() { engine.start(0); }

  // A room of the game with the start-up defaults, as the runner's --room does.
  void start_in(const std::string& room) {
    const int index = engine.room_index(room);
    ASSERT_GE(index, 0) << room;
    state().apply_startup_defaults();
    engine.start(index);
  }

  // Goes to a room of the running game, as a button would.
  void go(const std::string& room) {
    engine.goto_room(room);
    engine.step_frame();
    EXPECT_EQ(engine.room_name(), room);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step_frame();
  }

  GameState& state() { return game_state(engine); }
  MemorySlots& slots() { return *slots_; }
  std::string room() const { return engine.room_name(); }

  int number(const std::string& kind) const {
    const int n = engine.kind_number(kind);
    EXPECT_GE(n, 0) << "no kind " << kind;
    return n;
  }

  Instance* find(const std::string& kind) { return engine.first(number(kind)); }

  // The centre of the instance's box.
  Vec2 centre(const Instance& inst) const {
    const OrientedBox b = engine.box(inst);
    return {(b.min_x + b.max_x) / 2, (b.min_y + b.max_y) / 2};
  }

  // Press and release with the pointer at the centre of the instance's box.
  void click(const Instance& inst) {
    const Vec2 c = centre(inst);
    click_at(c.x, c.y);
  }

  // The button pressed over the centre of the instance for one frame, and released in the next
  // frame wherever the pointer then is.
  void press(const Instance& inst) {
    const Vec2 c = centre(inst);
    engine.input_move_room(c.x, c.y);
    engine.input_down();
    engine.step_frame();
  }
  void release() {
    engine.input_up();
    engine.step_frame();
  }

  // Clicks the first instance of the kind, which must stand in the current room.
  void click(const std::string& kind) {
    Instance* inst = find(kind);
    ASSERT_NE(inst, nullptr) << kind << " is not in " << room();
    click(*inst);
  }

  void click_at(double x, double y) { press_release(x, y, x, y); }

  // The button pressed at one point and released at another.
  void press_release(double px, double py, double rx, double ry) {
    engine.input_move_room(px, py);
    engine.input_down();
    engine.step_frame();
    engine.input_move_room(rx, ry);
    engine.input_up();
    engine.step_frame();
  }

  // The log entries of one event from entry `from` on.
  std::vector<nlohmann::json> events(const std::string& event, std::size_t from = 0) const {
    return log_events(engine, event, from);
  }
  std::size_t log_size() const { return engine.log().size(); }

  Engine engine;
};

}  // namespace ritmo::test
