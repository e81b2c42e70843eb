#pragma once
// The sound table: every sound the game starts by name and stops or tests by number.
#include <span>

#include "platform/frame_rate.h"

namespace ritmo {

class Engine;

struct SoundDef {
  int number;
  const char* name;
  int length_frames;  // the synthesized tune lasts exactly this long
  bool loops_well;    // written to loop seamlessly (menu, practice)
};

std::span<const SoundDef> sound_table();
void register_sounds(Engine& engine);

// Numbers the game code names.
enum SoundNumber : int {
  SND_MENU = 0, SND_WINNER = 1, SND_PRACTICA = 2, SND_DEADTH = 3,
  SND_FIRST_SONG = 4, SND_LAST_SONG = 18,  // the songs of S_01..S_15
  SND_MEGALOVANIA = 19,
};

}  // namespace ritmo
