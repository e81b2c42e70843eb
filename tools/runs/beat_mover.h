#pragma once
// Moves the presses of a finishing run onto the beat: each to the on-beat frame nearest the middle
// of its timing window, so that a player pressing on the beat has slack both ways.
#include "runs/press_timing.h"
#include "runs/song_beats.h"

namespace ritmo {

struct BeatMoves {
  int moved = 0;     // presses that now start on another frame
  int off_beat = 0;  // presses left off the beat: no on-beat frame in their window finishes
};

// One press at a time, first to last: its window is measured as the figures measure it (up to
// `reach` frames each way), the press goes to the on-beat frame nearest the window's middle, and
// the move is kept only when the level still finishes. `timing` holds a finishing path and ends
// holding the moved one.
BeatMoves move_presses_onto_beat(PressTiming& timing, const SongBeats& beats, int reach);

}  // namespace ritmo
