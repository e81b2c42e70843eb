#pragma once
// Where the beats of a level's song fall, in frames of the run: what the on-beat search, the press
// mover and the figures' share of presses on the beat all count by.
#include <cstdint>
#include <optional>
#include <string>

#include "frontend/level_table.h"

namespace ritmo {

class Engine;

// A level room's place in the level table, or nothing for any other room.
std::optional<LevelPair> find_level_pair(const std::string& room);

// True when `frame` lies within a frame of a beat or half-beat of a song at `bpm` that started
// at frame `start`.
bool near_beat(std::int64_t frame, std::int64_t start, double bpm);

struct SongBeats {
  std::int64_t start = 0;  // the frame at which the song started
  double bpm = 0;
  bool near(std::int64_t frame) const { return near_beat(frame, start, bpm); }
  // How far `frame` lies from the nearest beat or half-beat, in frames.
  double offset(std::int64_t frame) const;
};

// The song a room is timed against: a level room's song from the level table; for any other room
// (a test's course) the first song with a tempo that the room started. -1 when there is none.
int room_song(const Engine& engine, const std::string& room);

// The beats of song `song` as the engine started it (from the platform log). Throws when the
// song never started or has no tempo.
SongBeats song_beats(const Engine& engine, int song);

}  // namespace ritmo
