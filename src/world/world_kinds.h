#pragma once
// The parts of the level world, each registering the behaviour of its kinds.

namespace ritmo {

class Engine;

void register_level_controller(Engine& engine);  // O_CONTROL_DE_BOTONES, trail, O_PISO_30, O_TEMA_BLANCO
void register_scrolling_rule(Engine& engine);    // every element kind without behaviour of its own
void register_death(Engine& engine);             // O_MUERTE
void register_level_end(Engine& engine);         // O_FINAL_LEVEL, O_PLAYER_FINAL, O_PARTICULA_01
void register_level_music(Engine& engine);       // S_01..S_15
void register_portals(Engine& engine);           // form portals, O_EFECTO_PORTAL
void register_elements(Engine& engine);          // hazards, decorations and orbs of their own
void register_view_effects(Engine& engine);      // shake, flash, rotators, rotation triggers
void register_backgrounds(Engine& engine);       // O_FONDO, O_FONDO_SOLIDO, particles, O_TEMA
void register_eraser(Engine& engine);            // O_DESTRUCTOR_

}  // namespace ritmo
