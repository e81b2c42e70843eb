#pragma once
// A whole game on an engine, with small rooms built in code, scripted answers, save slots in
// memory and the platform log, for scenario tests of the level world and the game state.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/game_fixture.h"
#include "game.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/object_numbers.h"

namespace ritmo::test {

// Answers the yes/no questions in order; no once the answers run out.
class ScriptedServices : public NullServices {
 public:
  bool question(const std::string&) override {
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<bool> answers;
};

inline constexpr const char* kTestUnit = "test-unit";
inline constexpr const char* kTestRatingUrl = "https://ritmo.example/rate";
inline constexpr const char* kFormSprite = "T_FORM";

inline Placement at(int kind, double x, double y) {
  Placement p;
  p.kind = kind;
  p.x = x;
  p.y = y;
  return p;
}

// Declared before the engine so the engine, which points at them, goes first.
struct LevelWorld {
  ScriptedServices services;
  MemorySlots* slots = &own_slots;
  MemorySlots own_slots;
  Engine engine;

  explicit LevelWorld(MemorySlots* shared_slots = nullptr) {
    if (shared_slots) slots = shared_slots;
    register_game(engine);
    engine.set_services(&services);
    engine.set_slot_store(slots);
    engine.set_settings({{"ad_unit_id", kTestUnit}, {"rating_url", kTestRatingUrl}});
    engine.enable_log(true);
    engine.seed(7);
    engine.add_sprite(boxed_sprite(kFormSprite, 60, 60, 30, 30));
  }

  GameState& gs() { return game_state(engine); }

  // Rooms are entered by name; R_MENU_PRINCIPAL is added (empty) on first start if missing.
  int add_room(const std::string& name, std::vector<Placement> placements, int width = 960,
               int height = 540, View view = {}) {
    RoomDef room;
    room.name = name;
    room.width = width;
    room.height = height;
    room.view = view;
    room.instances = std::move(placements);
    engine.add_room(std::move(room));
    return engine.room_index(name);
  }

  // Starts in the named room with the start-up defaults, as the runner's --room does.
  void start(const std::string& name) {
    if (engine.room_index("R_MENU_PRINCIPAL") < 0) add_room("R_MENU_PRINCIPAL", {});
    gs().apply_startup_defaults();
    engine.start(engine.room_index(name));
  }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine.step_frame();
  }

  // A kind of the game stripped to a plain 60x60 shape: a stand-in for a form in these tests.
  Kind& stand_in(int number) {
    Kind& k = engine.kind(number);
    Kind fresh;
    fresh.number = k.number;
    fresh.name = k.name;
    fresh.depth = k.depth;
    fresh.sprite = engine.sprite_id(kFormSprite);
    k = fresh;
    return k;
  }

  Instance* one(int kind) { return engine.first(kind); }

  std::vector<nlohmann::json> events(const std::string& name) const {
    return log_events(engine, name);
  }
  int count(const std::string& name) const { return count_since(name, 0); }
  // A place in the log, to look at what came after it.
  std::size_t mark() const { return engine.log().size(); }
  int count_since(const std::string& name, std::size_t mark) const {
    return static_cast<int>(log_events(engine, name, mark).size());
  }
  // The numbers of the sounds stopped since the mark, in order.
  std::vector<int> stops_since(std::size_t mark) const {
    std::vector<int> out;
    for (const auto& e : log_events(engine, "sound_stop", mark)) out.push_back(e["sound"].get<int>());
    return out;
  }
  SpriteId sprite(const std::string& name) const { return engine.sprite_id(name); }
};

}  // namespace ritmo::test
