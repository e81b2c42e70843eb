#pragma once
// A small game for the save tests, on the files of one folder.
//   O_STARTER  loads "guardar" at game start, as the game does.
//   O_MOVER    moves right at 2 px a frame; marks var[0] at room start; counts its creations.
//   O_SAVER    writes "check" from its creation handler.
//   O_MIDFRAME on frame 3 moves 7 px and sets the score, asks for "check", then moves and sets
//   again, and sets its y at the end step.
// Rooms: R_PLAY (starter and two movers), R_ENTRY (saver and two movers), R_MID (mid-frame saver).
#include <array>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/slot_files.h"

namespace ritmo::test {

inline constexpr int kStarter = 1, kMover = 2, kSaver = 3, kMidFrame = 4;

struct SaveState : PersistentState {
  int score = 0;
  std::array<int, 4> flags{};

  nlohmann::json to_json() const override;
  std::string check(const nlohmann::json& value) const override;
  void from_json(const nlohmann::json& value) override;
};

// One run of the game: an engine over the save files of `dir`.
struct SaveWorld {
  explicit SaveWorld(const std::filesystem::path& dir);
  void start(const std::string& room);
  void frames(int n);
  // The snapshot without the frame counter, which goes on across a load.
  nlohmann::json state_now() const;
  int load_found_count(bool found) const;

  std::ostringstream messages;  // what the store reports to the player
  FileSlotStore store;
  SaveState state;
  int creations = 0, game_starts = 0;
  Engine engine;  // last, so it goes first
};

}  // namespace ritmo::test
