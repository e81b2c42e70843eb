// Whole-state snapshots: round trip, the check that guards a load, and loads at the end of a frame.
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine_fixture.h"

namespace ritmo::test {
namespace {

using nlohmann::json;

// The game's own state, kept beside the engine's in a snapshot. `check` answers with an empty
// string to accept and a reason to refuse; `from_json` counts on that check, since `get<int>`
// throws on a value such as text.
struct Coins : PersistentState {
  int coins = 0;
  json to_json() const override { return {{"coins", coins}}; }
  std::string check(const json& v) const override {
    // The order matters: `contains` must come before the lookup, because reading a missing key of
    // a const object is not allowed.
    return v.is_object() && v.contains("coins") && v["coins"].is_number_integer() ? "" : "bad coins";
  }
  void from_json(const json& v) override { coins = v["coins"].get<int>(); }
};

// Two engines set up alike: a save from one restores into the other.
class Snapshots : public ::testing::Test {
 protected:
  // The handlers capture `this` and the engine is given the address of `state`, so a `Game` must
  // stay where it was built and not be copied or moved.
  struct Game {
    Engine engine;
    Coins state;
    int creations = 0;
    Game() {
      SpriteInfo s;
      s.name = "dot";
      s.width = s.height = s.mask_right = s.mask_bottom = 4;
      s.frames = 3;
      engine.add_sprite(s);
      engine.register_state(&state);
      for (int n : {3, 4}) {
        Kind& k = engine.define_kind(n, "kind" + std::to_string(n));
        k.sprite = 0;
        // Both handlers that run on entering a room add to the same count, so a count still at
        // zero means neither has run.
        k.create = [this](Engine&, Instance&) { ++creations; };
        k.room_start = [this](Engine&, Instance&) { ++creations; };
      }
      for (const char* name : {"first", "second"}) {
        RoomDef r;
        r.name = name;
        r.instances = {{3, 1, 2}};
        engine.add_room(r);
      }
    }
  };

  // A room with instances in every field changed, gaps in the ids and a moved generator.
  void play_some(Game& g) {
    // Room 1 is "second". Its placement gets id 1, the kind 4 instance below gets id 2, and the
    // one made and destroyed at once uses up id 3, which leaves a gap that a restored id counter
    // must respect.
    g.engine.start(1);
    Instance& a = g.engine.create(4, 10.25, -3, 7, 33);
    a.gravity = 0.5;
    a.gravity_direction = 90;
    a.image_index = 2;
    a.image_speed = 0.25;
    a.image_xscale = -1.5;
    a.image_angle = 12;
    a.image_blend = 0x00FF00;
    a.image_alpha = 0.5;
    a.depth = -20;
    a.visible = false;
    a.alarm[4] = 9;
    a.var[7] = -2.5;
    a.sprite = kNoSprite;
    g.engine.destroy(g.engine.create(3, 0, 0));
    g.engine.step_frame();
    g.engine.view() = {3.5, -4, 960, 540, 45};
    // Draws one number so that the generator is no longer in its starting state, and a restore
    // that forgot it would be noticed.
    g.engine.random_real(0, 1);
    g.state.coins = 17;
  }

  Game saved, loaded;
};

TEST_F(Snapshots, RoundTripRestoresEverythingAndRunsNoHandler) {
  play_some(saved);
  // Going through text, as a stored slot does, makes the numbers survive printing and parsing as
  // well.
  const json snap = json::parse(saved.engine.snapshot().dump());
  ASSERT_EQ(saved.engine.check_snapshot(snap), "");
  loaded.engine.start(0);
  // `start` has just run the handlers of room "first"; the count is cleared so that it covers the
  // restore alone.
  loaded.creations = 0;
  loaded.engine.restore(snap);
  EXPECT_EQ(loaded.creations, 0);
  EXPECT_EQ(loaded.engine.room_name(), "second");
  EXPECT_EQ(loaded.state.coins, 17);
  json again = loaded.engine.snapshot();
  again["frame"] = snap["frame"];  // the frame counter counts frames run, not restored
  EXPECT_EQ(again, snap);
  // The generator and the ids go on as they would have.
  EXPECT_EQ(loaded.engine.random_real(0, 1), saved.engine.random_real(0, 1));
  // Both engines must hand out the same next id, which holds only if the id counter is restored
  // and not worked out from the instances that are left.
  EXPECT_EQ(loaded.engine.create(3, 0, 0).id, saved.engine.create(3, 0, 0).id);
  EXPECT_EQ(loaded.engine.count(4), 1);
}

// One change to a snapshot that is otherwise as `play_some` left it. Instance 0 is the room's kind
// 3 placement and instance 1 the kind 4 instance made by hand, so "kind4" is the wrong name for
// instance 0, and id 1 on instance 1 repeats that of instance 0.
struct Damage {
  const char* name;
  const char* pointer;  // JSON pointer into the snapshot
  json value;
};

class SnapshotCheck : public Snapshots, public ::testing::WithParamInterface<Damage> {};

TEST_P(SnapshotCheck, RejectsWhatTheGameCannotHold) {
  play_some(saved);
  json snap = saved.engine.snapshot();
  const Damage& d = GetParam();
  // The pointer must name a field the snapshot has: for a missing key, this lookup adds a new one
  // instead of changing a value.
  snap[json::json_pointer(d.pointer)] = d.value;
  EXPECT_NE(saved.engine.check_snapshot(snap), "") << snap.dump();
}

// A json value holds NaN and infinity in memory, but `dump` writes them as null. The damaged
// snapshot is therefore checked directly, without the trip through text, and a failure message
// shows null for these cases.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores. The depth 5000000000 is a proper integer but lies above 2147483647, the largest a
// 32-bit int holds.
INSTANTIATE_TEST_SUITE_P(
    Engine, SnapshotCheck,
    ::testing::Values(Damage{"unknown_room", "/room", "nowhere"},
                      Damage{"room_not_a_name", "/room", 3},
                      Damage{"unknown_kind", "/instances/0/kind", 99},
                      Damage{"kind_name_mismatch", "/instances/0/kind_name", "kind4"},
                      Damage{"unknown_sprite", "/instances/0/sprite", "ghost"},
                      Damage{"nan_position", "/instances/0/x", kNaN},
                      Damage{"infinite_speed", "/instances/1/hspeed", kInf},
                      Damage{"infinite_variable", "/instances/1/var/2", -kInf},
                      Damage{"position_as_text", "/instances/0/y", "12"},
                      Damage{"depth_beyond_int", "/instances/0/depth", 5000000000LL},
                      Damage{"alarm_not_integer", "/instances/0/alarm/0", 1.5},
                      Damage{"alarms_missing", "/instances/0/alarm", json::array()},
                      Damage{"visible_as_number", "/instances/1/visible", 1},
                      Damage{"id_repeated", "/instances/1/id", 1},
                      Damage{"id_beyond_next", "/instances/1/id", 1000},
                      Damage{"negative_next_id", "/next_id", -4},
                      Damage{"negative_random_state", "/random", -1},
                      Damage{"view_nan", "/view/angle", kNaN},
                      Damage{"state_rejected", "/state/coins", "many"},
                      Damage{"instances_not_a_list", "/instances", json::object()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Snapshots, NonObjectsAndMissingPartsAreRejected) {
  EXPECT_NE(saved.engine.check_snapshot(json::array()), "");
  json snap = saved.engine.snapshot();
  snap.erase("view");
  EXPECT_NE(saved.engine.check_snapshot(snap), "");
}

// Loading through a slot store: at the end of the frame, and only a slot that passes the check.
class SlotLoads : public Snapshots {
 protected:
  // Leaves the slot and the running game different in two ways: the slot holds room "second" with
  // 17 coins, while the game stands in "first" with 1. A load shows in both values, and a refused
  // load in neither.
  void SetUp() override {
    saved.engine.set_slot_store(&store);
    saved.engine.enable_log(true);
    play_some(saved);
    saved.engine.save_slot("guardar");
    saved.engine.goto_room("first");
    saved.engine.step_frame();
    // Set only after the frame has ended, so the slot keeps 17.
    saved.state.coins = 1;
  }
  const json& last_log() const { return saved.engine.log().back(); }
  MemorySlots store;
};

// The step handler asks for the load and the end step of the same frame still sees "first". The
// logged frame is 2 because `play_some` and `SetUp` ran one frame each, and the load does not turn
// the counter back.
TEST_F(SlotLoads, LoadIsCarriedOutAtTheEndOfTheFrame) {
  bool seen_before_end = false;
  saved.engine.kind(3).step = [&](Engine& e, Instance&) { e.load_slot("guardar"); };
  saved.engine.kind(3).end_step = [&](Engine& e, Instance&) { seen_before_end = e.room_name() == "first"; };
  saved.creations = 0;
  saved.engine.step_frame();
  EXPECT_TRUE(seen_before_end);
  EXPECT_EQ(saved.engine.room_name(), "second");
  EXPECT_EQ(saved.state.coins, 17);
  EXPECT_EQ(saved.creations, 0);
  EXPECT_EQ(last_log(), json({{"event", "load"}, {"slot", "guardar"}, {"found", true}, {"frame", 2}}));
}

// A slot that was never written is logged as not found but is not marked as rejected; that is kept
// for slots whose content fails.
TEST_F(SlotLoads, MissingSlotChangesNothing) {
  saved.engine.load_slot("check");
  saved.engine.step_frame();
  EXPECT_EQ(saved.engine.room_name(), "first");
  EXPECT_EQ(last_log()["found"], false);
  EXPECT_TRUE(store.rejected.empty());
}

TEST_F(SlotLoads, DamagedSlotIsRejectedAndChangesNothing) {
  // The first text does not parse; the second parses and names a real room but lacks the other
  // parts. Each must be refused whole, leaving room and coins as they were, and each adds one
  // rejection, hence 2.
  for (const std::string damage : {"{not json", R"({"room": "first"})"}) {
    store.slots["guardar"] = damage;
    saved.engine.load_slot("guardar");
    saved.engine.step_frame();
    EXPECT_EQ(saved.engine.room_name(), "first");
    EXPECT_EQ(saved.state.coins, 1);
    EXPECT_EQ(last_log()["found"], false);
  }
  EXPECT_EQ(store.rejected.size(), 2u);
}

}  // namespace
}  // namespace ritmo::test
