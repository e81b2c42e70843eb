// A save slot's file, whatever it holds, through the game's own load: the slot store reads and
// checks the file, the engine checks the snapshot and restores it, and the game plays on from it
// and saves it again. Inputs that do not start as a save file are taken as the body of one, so
// that the search reaches past the checksum into the snapshot itself.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game.h"
#include "platform/engine.h"
#include "platform/startup.h"
#include "platform/slot_files.h"
#include "reliability/scratch_folder.h"
#include "played_state.h"
#include "targets.h"

namespace ritmo::fuzz {

namespace {

// The whole game, loaded once; each input starts from the same state.
struct SlotGame {
  ScratchFolder folder;
  const std::filesystem::path& dir = folder.path();
  nlohmann::json start;
  Engine engine;

  SlotGame() {
    register_game(engine);
    const std::string error = load_game_data(engine, asset_dir(), "", nullptr);
    require(error.empty(), "cannot load the game's data");
    engine.start(0);
    engine.step_frame();
    start = engine.snapshot();
  }
};

SlotGame& slot_game() {
  static SlotGame game;
  return game;
}

}  // namespace

bool save_slot(std::string_view input) {
  SlotGame& g = slot_game();
  g.engine.restore(g.start);
  std::error_code ec;
  for (const auto& f : std::filesystem::directory_iterator(g.dir, ec)) std::filesystem::remove_all(f, ec);
  const std::string data(input);
  std::ofstream(g.dir / "guardar.save", std::ios::binary)
      << (data.rfind(kSaveFormat, 0) == 0 ? data : encode_save(data));

  std::ostringstream messages;
  FileSlotStore store(g.dir, &messages);
  g.engine.set_slot_store(&store);
  g.engine.load_slot("guardar");
  g.engine.step_frame();
  const bool taken = messages.str().empty();  // neither damaged nor unreadable
  play_and_check(g.engine, input, 60);
  // The game's own save of where it got to is written whole and reads back.
  g.engine.save_slot("guardar");
  require(store.read("guardar").has_value(), "the game's own save does not read back");
  g.engine.set_slot_store(nullptr);
  return taken;
}

}  // namespace ritmo::fuzz
