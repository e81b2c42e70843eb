#pragma once
// The program's start-up, the same for the window and for the headless run: the game's kinds,
// the settings and rooms, services, save slots, the seed, and the first room.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/input_script.h"
#include "platform/options.h"
#include "platform/slot_files.h"

namespace ritmo {

// What a game brings to the start-up: `ritmo` brings the whole game, tests bring small games.
struct GameSetup {
  std::function<void(Engine&)> register_game;           // sprites, sounds, kinds, state
  std::function<void(Engine&)> apply_startup_defaults;  // before starting in a chosen room
  std::filesystem::path asset_dir;                      // holds settings.json and rooms/
};

// Everything the engine refers to during a run. Members are destroyed in reverse order, so the
// engine goes first, before what it points at.
struct Session {
  std::optional<InputScript> script;
  std::unique_ptr<FileSlotStore> slots;
  std::unique_ptr<Services> services;  // the headless run's; the window brings its own
  std::size_t start_room = 0;
  bool chosen_room = false;  // --room or --room-file
  Engine engine;
};

// Everything but the services and the start: the game, its data, save slots and seed. Empty on
// success, else the message for the player. The backend's services go in after this (bad data
// stops the program before any window) and before start_game.
std::string prepare_session(Session& session, const RunOptions& options, const GameSetup& setup);
// Enters the chosen room (after the start-up defaults when a room was chosen).
void start_game(Session& session, const GameSetup& setup);

// Rooms and settings into the engine: exposed for tools that build an engine of their own.
std::string load_game_data(Engine& engine, const std::filesystem::path& asset_dir,
                           const std::string& room_file, std::size_t* room_file_index);

}  // namespace ritmo
