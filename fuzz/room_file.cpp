// A room file as the player's editor may leave it: loaded with every kind of the game, then, if it
// loads, entered and played as `--room-file` would.
#include <string>

#include "game.h"
#include "platform/engine.h"
#include "platform/room_loader.h"
#include "played_state.h"
#include "state/game_state.h"
#include "targets.h"

namespace ritmo::fuzz {

bool room_file(std::string_view input) {
  Engine engine;
  register_game(engine);
  std::string error;
  auto room = parse_room(engine, std::string(input), "fuzz.json", error);
  if (!room) {
    require(error.rfind("fuzz.json: ", 0) == 0, "a room's message does not name its file");
    return false;
  }
  engine.add_room(std::move(*room));
  game_state(engine).apply_startup_defaults();
  engine.start(0);
  play_and_check(engine, input, 30);
  return true;
}

}  // namespace ritmo::fuzz
