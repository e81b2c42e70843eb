#pragma once
// A sound as the game's data write it: a score of notes for simple oscillators with envelopes,
// exactly as long as the sound. The window's synthesizer plays it (platform/sdl/synth.h); the
// headless backend takes only the length, so both agree on it.
#include <cstdint>
#include <vector>

namespace ritmo {

inline constexpr int kSampleRate = 44100;

enum class Wave : std::uint8_t {
  Square,    // hollow and bright
  Pulse,     // a narrow square (one quarter), thinner
  Saw,       // buzzing
  Triangle,  // soft
  Sine,      // pure; with a falling glide it is the bass drum
  Noise,     // white noise held at the note's frequency: crunchy
  Snare,     // noise over a short tone
  Hat,       // bright noise
};

struct Instrument {
  Wave wave = Wave::Square;
  float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.05f;  // seconds; level 0..1
  float volume = 0.3f;
};

struct Note {
  std::int64_t start = 0;   // sample
  std::int64_t length = 0;  // samples the note is held; the release follows
  float freq = 440, freq_end = 440;  // Hz; the pitch glides from one to the other while held
  int instrument = 0;
  float volume = 1;
};

struct Score {
  std::int64_t samples = 0;  // the sound's exact length; nothing sounds past it
  std::int64_t fade_out = 0; // samples at the end over which the sound fades to silence
  std::vector<Instrument> instruments;
  std::vector<Note> notes;
  // Filled by finish(): notes in order of start, and the longest note with its release.
  std::int64_t longest = 0;
};

// Samples of a sound `length_frames` frames long at the game's 30 frames per second.
std::int64_t samples_for_frames(int length_frames);
double midi_hz(double note);  // A4 = 69 = 440 Hz

// Orders the notes and drops what would sound past the end; call once the score is written.
void finish(Score& score);
// Samples from a note's start to the end of its release.
std::int64_t note_tail(const Score& score, const Note& note);

}  // namespace ritmo
