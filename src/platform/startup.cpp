#include "platform/startup.h"

#include <chrono>

#include "platform/room_loader.h"
#include "platform/settings.h"

namespace ritmo {

std::string load_game_data(Engine& engine, const std::filesystem::path& asset_dir,
                           const std::string& room_file, std::size_t* room_file_index) {
  std::string error;
  auto settings = load_settings(asset_dir / "settings.json", error);
  if (!settings) return error;
  auto rooms = load_rooms(engine, asset_dir / "rooms", error);
  if (!rooms) return error;
  if (!room_file.empty()) {
    auto room = load_room_file(engine, room_file, error);
    if (!room) return error;
    // A room file of a room the game has runs in that room's place, so that the room order
    // around it stays the game's.
    const std::size_t index = place_room(*rooms, std::move(*room));
    if (room_file_index) *room_file_index = index;
  }
  engine.set_settings(std::move(*settings));
  for (RoomDef& room : *rooms) engine.add_room(std::move(room));
  return {};
}

std::string prepare_session(Session& s, const RunOptions& o, const GameSetup& setup) {
  Engine& engine = s.engine;
  // A bad input file is found before anything else is built.
  if (!o.input.empty()) {
    std::string error;
    s.script = InputScript::load(o.input, error);
    if (!s.script) return error;
  }

  setup.register_game(engine);
  std::size_t room_file_index = 0;
  if (std::string error = load_game_data(engine, setup.asset_dir, o.room_file, &room_file_index);
      !error.empty())
    return error;

  s.start_room = 0;
  if (!o.room_file.empty()) {
    s.start_room = room_file_index;
  } else if (!o.room.empty()) {
    const int index = engine.room_index(o.room);
    if (index < 0) return "unknown room " + o.room;
    s.start_room = static_cast<std::size_t>(index);
  }

  s.slots = std::make_unique<FileSlotStore>(o.save_dir.empty() ? default_save_dir()
                                                               : std::filesystem::path(o.save_dir));
  engine.set_slot_store(s.slots.get());

  // Play draws from the clock; a headless run is repeatable, seed 0 unless told otherwise.
  const auto clock_seed = static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count());
  engine.seed(o.seed ? *o.seed : (o.headless ? 0 : clock_seed));

  s.chosen_room = !o.room.empty() || !o.room_file.empty();
  return {};
}

void start_game(Session& s, const GameSetup& setup) {
  if (s.chosen_room) setup.apply_startup_defaults(s.engine);
  s.engine.start(static_cast<int>(s.start_room));
}

}  // namespace ritmo
