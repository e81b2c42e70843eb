/*
 * Runs a very small game on the real engine and slot files, so that tests can save, load and
 * restart it. The constructor hooks the state and the store into the engine, then defines the
 * kinds and the rooms that place them; after that a test calls start once and steps frames.
 * Handlers act on the engine and on the world's own counters, and tests read the outcome from
 * those, the engine's log and the store's messages. The handlers hold `this`, so a world must stay
 * where it was built.
 */
#include "save_game.h"

#include <climits>

namespace ritmo::test {

nlohmann::json SaveState::to_json() const { return {{"score", score}, {"flags", flags}}; }

std::string SaveState::check(const nlohmann::json& v) const {
  auto is_int = [](const nlohmann::json& n) {
    // Compared as 64 bits before anything is narrowed: 4294967296 is refused here, where a plain
    // conversion to int could turn it into 0. A number written as 1e300 is a floating value and
    // fails the first test.
    return n.is_number_integer() && n.get<std::int64_t>() >= INT_MIN && n.get<std::int64_t>() <= INT_MAX;
  };
  if (!v.is_object() || !v.contains("score") || !is_int(v["score"])) return "score is not an integer";
  if (!v.contains("flags") || !v["flags"].is_array() || v["flags"].size() != 4) return "flags";
  for (const auto& f : v["flags"])
    if (!is_int(f)) return "flags";
  return {};
}

// Does no range check of its own, so the value must have passed check first.
void SaveState::from_json(const nlohmann::json& v) {
  score = v["score"];
  flags = v["flags"];
}

namespace {

RoomDef room(const std::string& name, std::vector<Placement> instances) {
  RoomDef r;
  r.name = name;
  r.instances = std::move(instances);
  return r;
}

}  // namespace

SaveWorld::SaveWorld(const std::filesystem::path& dir) : store(dir, &messages) {
  engine.add_sprite({"S_A", 10, 10, 0, 0, 1, 0, 0, 10, 10});
  engine.add_sprite({"S_B", 20, 20, 0, 0, 4, 0, 0, 20, 20});
  engine.register_state(&state);
  engine.set_slot_store(&store);
  // load_found_count reads this log.
  engine.enable_log(true);

  engine.define_kind(kStarter, "O_STARTER").game_start = [this](Engine& e, Instance&) {
    ++game_starts;
    e.load_slot("guardar");
  };
  Kind& mover = engine.define_kind(kMover, "O_MOVER");
  mover.sprite = engine.sprite_id("S_A");
  mover.create = [this](Engine&, Instance& self) {
    ++creations;
    self.set_hspeed(2);
  };
  mover.room_start = [](Engine&, Instance& self) { self.var[0] = 1; };
  engine.define_kind(kSaver, "O_SAVER").create = [](Engine& e, Instance&) { e.save_slot("check"); };
  Kind& mid = engine.define_kind(kMidFrame, "O_MIDFRAME");
  mid.step = [this](Engine& e, Instance& self) {
    if (e.frame() != 3) return;
    self.x += 7;
    state.score = 11;
    // Asked for at x 7 and score 11, but the frame ends at x 107 and score 99, so a test can tell
    // which moment was written.
    e.save_slot("check");
    self.x += 100;
    state.score = 99;
  };
  // A later phase of the same frame.
  mid.end_step = [](Engine& e, Instance& self) {
    if (e.frame() == 3) self.y = 5;
  };

  engine.add_room(room("R_PLAY", {{kStarter, 0, 0}, {kMover, 100, 100}, {kMover, 200, 100}}));
  // The saver stands first, so its creation handler asks for the save before the movers are made.
  engine.add_room(room("R_ENTRY", {{kSaver, 0, 0}, {kMover, 10, 10}, {kMover, 20, 20}}));
  engine.add_room(room("R_MID", {{kMidFrame, 0, 0}}));
}

void SaveWorld::start(const std::string& room_name) { engine.start(engine.room_index(room_name)); }

void SaveWorld::frames(int n) {
  for (int i = 0; i < n; ++i) engine.step_frame();
}

nlohmann::json SaveWorld::state_now() const {
  nlohmann::json s = engine.snapshot();
  s.erase("frame");
  return s;
}

int SaveWorld::load_found_count(bool found) const {
  int n = 0;
  for (const auto& e : engine.log())
    if (e["event"] == "load" && e["found"] == found) ++n;
  return n;
}

}  // namespace ritmo::test
