// fuzz_seeds DIR: writes what the fuzz runs start from, one folder per target:
//   DIR/room_file/     the game's smaller rooms (small inputs keep a run fast)
//   DIR/save_slot/     the game's own snapshots of those rooms, a little way into each
//   DIR/input_script/  the designed levels' recorded runs
//   DIR/settings/      the shipped settings
//   DIR/command_line/  the program's usual command lines, arguments between NUL bytes
//   DIR/ritmo.dict     every kind, room, sprite and sound name, every key of the rooms and of the
//                      snapshots, the input script's words and the program's flags
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "game.h"
#include "platform/engine.h"
#include "platform/options.h"
#include "platform/startup.h"
#include "platform/text_file.h"
#include "state/game_state.h"

namespace {

using namespace ritmo;
namespace fs = std::filesystem;
using nlohmann::json;

// 32 KiB, or 32768 bytes, applied to room files and snapshots alike; replays are copied whatever
// their size.
constexpr std::size_t kMaxSeedBytes = 32 << 10;  // small inputs run fast
constexpr int kMaxSlotSeeds = 40;

// Walks the JSON recursively and adds each object key and each string value of at most 32 bytes.
// Numbers, booleans and nulls add nothing, and the set drops repeats.
void keys_of(const json& j, std::set<std::string>& words) {
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      words.insert(key);
      keys_of(value, words);
    }
  } else if (j.is_array()) {
    for (const json& each : j) keys_of(each, words);
  } else if (j.is_string() && j.get<std::string>().size() <= 32) {
    words.insert(j.get<std::string>());
  }
}

// Quotes the word for a libFuzzer dictionary. Quotes, backslashes and bytes outside printable
// ASCII become \xNN, so a"b comes out as "a\x22b".
std::string dict_entry(const std::string& word) {
  std::string out = "\"";
  // Unsigned, so that a byte such as 0xC3 prints as two hex digits rather than as a sign-extended
  // negative int.
  for (unsigned char c : word) {
    if (c == '"' || c == '\\' || c < 0x20 || c >= 0x7F) {
      // Four characters, as in \xC3, and the closing NUL.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace

// Copies the ready-made seeds first, then runs the game for snapshots and words. Exits with 2 on a
// wrong argument count and 1 when the game's data does not load; in the latter case the copied
// seeds are already in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_seeds DIR\n";
    return 2;
  }
  const fs::path out = argv[1];
  // copy_file and ofstream do not create missing folders, so these must exist first.
  for (const char* target : {"room_file", "save_slot", "input_script", "settings", "command_line"})
    fs::create_directories(out / target);
  const fs::path assets = asset_dir();
  // When a size cannot be read, file_size returns the largest uintmax_t, which is over the limit,
  // so that entry is skipped.
  std::error_code ec;
  for (const auto& room : fs::directory_iterator(assets / "rooms"))
    if (room.file_size(ec) <= kMaxSeedBytes)
      fs::copy_file(room.path(), out / "room_file" / room.path().filename(), fs::copy_options::overwrite_existing);
  for (const auto& replay : fs::directory_iterator(assets / "replays"))
    fs::copy_file(replay.path(), out / "input_script" / replay.path().filename(),
                  fs::copy_options::overwrite_existing);
  fs::copy_file(assets / "settings.json", out / "settings" / "settings.json", fs::copy_options::overwrite_existing);
  const std::string replay = (assets / "replays" / "R_FORCE_D.txt").string();
  const std::string room = (assets / "rooms" / "R_INICIO.json").string();
  const std::vector<std::vector<std::string>> command_lines = {
      {"--headless"},
      {"--headless", "--room", "R_FORCE_D", "--input", replay, "--frames", "600"},
      {"--headless", "--room-file=" + room, "--seed=7"},
      {"--room", "R_DIFICULTADES", "--frames=30", "--screenshot", "shot.png"},
      {"--help"},
  };
  for (std::size_t n = 0; n < command_lines.size(); ++n) {
    // NUL goes between arguments and not after the last: the command_line target would read a
    // trailing one as an extra empty argument.
    std::string joined;
    for (const std::string& arg : command_lines[n]) {
      if (!joined.empty()) joined += '\0';
      joined += arg;
    }
    std::ofstream(out / "command_line" / ("line" + std::to_string(n + 1)), std::ios::binary) << joined;
  }
  Engine engine;
  register_game(engine);
  if (std::string error = load_game_data(engine, assets, "", nullptr); !error.empty()) {
    std::cerr << "fuzz_seeds: " << error << "\n";
    return 1;
  }

  std::set<std::string> words;
  for (int number : engine.kind_numbers()) words.insert(engine.find_kind(number)->name);
  for (int s = 0; s < engine.sprite_count(); ++s) words.insert(engine.sprite(s).name);
  for (const SoundInfo& sound : engine.sounds()) words.insert(sound.name);
  for (const char* w : {"down", "up", "move", "key", "answer", "yes", "no", "#", "objectgroup",
                        "properties", "layers", "objects", "type", "class", "name", "value"})
    words.insert(w);
  // Cuts each flag out of the usage text, from its dashes to the first delimiter: "[--seed=N]"
  // would give "--seed". With no delimiter left, the rest of the text is taken.
  std::string usage = usage_text();
  for (std::size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2))
    words.insert(usage.substr(at, usage.find_first_of(" ]|=\n", at) - at));
  // One room file supplies the key names. If it cannot be read, its words are left out and the run
  // goes on.
  std::string error;
  if (auto room = read_text_file(assets / "rooms/R_INICIO.json", kMaxRoomFileBytes, error))
    keys_of(json::parse(*room), words);

  engine.start(0);
  int seeds = 0;
  for (const RoomDef& room : engine.rooms()) {
    words.insert(room.name);
    // Past the cap, rooms still add their names to the dictionary but are no longer played.
    if (seeds == kMaxSlotSeeds) continue;
    // One engine goes through all these rooms, so the defaults are applied again before each is
    // entered.
    game_state(engine).apply_startup_defaults();
    engine.goto_room(room.name);
    for (int f = 0; f < 10; ++f) engine.step_frame();
    const json snap = engine.snapshot();
    // Taken before the size check: a snapshot too big for a seed still gives its words, and does
    // not count towards the cap.
    keys_of(snap, words);
    const std::string body = snap.dump();
    if (body.size() > kMaxSeedBytes) continue;
    std::ofstream(out / "save_slot" / (room.name + ".json"), std::ios::binary) << body;
    ++seeds;
  }

  std::ofstream dict(out / "ritmo.dict", std::ios::binary);
  // The set yields sorted, distinct words; an empty one, which keys_of can add, gets no entry.
  for (const std::string& w : words)
    if (!w.empty()) dict << dict_entry(w) << "\n";
  std::cout << "fuzz_seeds: " << seeds << " save seeds, " << words.size() << " dictionary words\n";
  return 0;
}
