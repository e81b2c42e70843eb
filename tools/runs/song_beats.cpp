/*
 * Finds the song a room is timed against and the frame it started, then measures how far other
 * frames lie from its half-beats. The start comes from the engine's log, so song_beats() can
 * answer only after the song has begun to play.
 */
#include "runs/song_beats.h"

#include <cmath>
#include <stdexcept>

#include "assets/scores.h"
#include "platform/engine.h"
#include "platform/frame_rate.h"

namespace ritmo {

namespace {

constexpr double kOnBeatFrames = 1;

double half_beat_frames(double bpm) { return kFramesPerSecond * 60.0 / bpm / 2; }

// Measured in frames from the nearest half-beat, so that a press a whole frame off counts.
double beat_offset(std::int64_t frame, std::int64_t start, double bpm) {
  const double half_beat = half_beat_frames(bpm);
  const double t = double(frame - start);
  // With half-beats of 15 frames, frame 44 after the start is nearest to the third, at 45, so its
  // offset is 1 and near_beat() accepts it.
  return std::abs(t - std::round(t / half_beat) * half_beat);
}

}  // namespace

std::optional<LevelPair> find_level_pair(const std::string& room) {
  for (const LevelPair& pair : level_pairs())
    if (level_room(pair.n, pair.k) == room) return pair;
  return std::nullopt;
}

bool near_beat(std::int64_t frame, std::int64_t start, double bpm) {
  // The bpm test comes first because half_beat_frames() divides by it.
  return bpm > 0 && beat_offset(frame, start, bpm) <= kOnBeatFrames;
}

double SongBeats::offset(std::int64_t frame) const { return beat_offset(frame, start, bpm); }

int room_song(const Engine& engine, const std::string& room) {
  if (auto pair = find_level_pair(room)) return level_sound(pair->n);
  for (const nlohmann::json& e : engine.log()) {
    if (e.value("event", "") != "sound_play") continue;
    const int number = engine.sound_number(e.value("sound", ""));
    // Sounds without a tempo are passed over, so an effect played before the music is not taken
    // for the song.
    if (number >= 0 && sound_tempo(number) > 0) return number;
  }
  return -1;
}

SongBeats song_beats(const Engine& engine, int song) {
  if (song < 0 || std::size_t(song) >= engine.sounds().size())
    throw std::runtime_error("the room plays no song with a tempo");
  const std::string& name = engine.sounds()[std::size_t(song)].name;
  SongBeats beats;
  beats.bpm = sound_tempo(song);
  if (beats.bpm <= 0) throw std::runtime_error("the song " + name + " has no tempo");
  for (const nlohmann::json& e : engine.log())
    if (e.value("event", "") == "sound_play" && e.value("sound", "") == name) {
      // The first start counts; a later replay of the song does not move the beats.
      beats.start = e["frame"].get<std::int64_t>();
      return beats;
    }
  throw std::runtime_error("the song " + name + " never started");
}

}  // namespace ritmo
