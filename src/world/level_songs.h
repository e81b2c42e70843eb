#pragma once
// The fifteen level songs.

namespace ritmo {

class Engine;

// Stops the level songs 4..18 in the game's order: 4, 5, 6, 7, 8, 9, 12, 10, 16, 13, 14, 15, 17,
// 11, 18. MENU, WINNER, PRACTICA, DEADTH and MEGALOVANIA go on.
void stop_level_songs(Engine& engine);

}  // namespace ritmo
