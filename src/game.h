#pragma once
// Assembles the whole game on an engine: sprites, sounds, every kind with its behaviour, the game
// state, settings and rooms.
#include <string>

namespace ritmo {

class Engine;

// Each layer adds its kinds' behaviour; the kind table itself (numbers, names, sprites, solidity,
// depth) comes first, from the state layer.
void register_state_kinds(Engine& engine);     // src/state: kind table, GameState, start-up
void register_world_kinds(Engine& engine);     // src/world
void register_form_kinds(Engine& engine);      // src/forms
void register_air_form_kinds(Engine& engine);  // src/forms/air
void register_frontend_kinds(Engine& engine);  // src/frontend

// Sprites, sounds and every kind with its behaviour. Rooms and settings are loaded apart.
void register_game(Engine& engine);

// The folder that holds rooms/, settings.json and replays/.
std::string asset_dir();

}  // namespace ritmo
