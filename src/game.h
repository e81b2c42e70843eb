#pragma once
// Assembles the whole game on an engine: sprites, sounds, every kind with its behaviour, the game
// state, settings and rooms.
#include <string>
#include <vector>

#include "platform/sprite_recipe.h"
#include "platform/startup.h"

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

// The whole game as the start-up takes it: every registration, the start-up defaults of a
// chosen room, and the shipped assets.
GameSetup whole_game();

// The whole sprite table (sprite id = row): the assets' rows, then the level pictures that the
// level table labels. The window paints it; the engine knows its sizes and masks.
const std::vector<SpriteDef>& sprite_table();

}  // namespace ritmo
