#pragma once
// The game's music and sounds as scores for the synthesizer: our own tunes, written in code.
#include <vector>

#include "platform/score.h"

namespace ritmo {

// The score of sound `number` of the sound table, exactly as long as the table says. An unknown
// number gives an empty score.
Score sound_score(int number);
// The score of every sound of the sound table, indexed by sound number.
std::vector<Score> sound_scores();

// The tempo in beats a minute of a song or loop that has one (bar one starts with the sound);
// 0 for the short sounds and unknown numbers. Levels place their presses on this beat.
double sound_tempo(int number);

}  // namespace ritmo
