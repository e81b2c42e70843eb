#include "assets/scores.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "assets/sounds.h"

namespace ritmo {

namespace {

// ---------------------------------------------------------------- keys and chords

enum class Mode { Major, Minor, Dorian, Phrygian, Mixolydian, HarmonicMinor };

constexpr std::array<std::array<int, 7>, 6> kScales{{
    {0, 2, 4, 5, 7, 9, 11},  // major
    {0, 2, 3, 5, 7, 8, 10},  // minor
    {0, 2, 3, 5, 7, 9, 10},  // dorian
    {0, 1, 3, 5, 7, 8, 10},  // phrygian
    {0, 2, 4, 5, 7, 9, 10},  // mixolydian
    {0, 2, 3, 5, 7, 8, 11},  // harmonic minor
}};

struct Key {
  int root;  // MIDI note of the tonic
  Mode mode;
  // The MIDI note of a scale degree (0 the tonic; 7 the tonic an octave up; negatives go down).
  int note(int degree) const {
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int step = degree - octave * 7;
    return root + 12 * octave + kScales[int(mode)][step];
  }
};

// ---------------------------------------------------------------- patterns (one bar of 16 steps)

struct DrumPattern {
  const char* kick;
  const char* snare;
  const char* hat;
};

constexpr DrumPattern kDrums[] = {
    {"x...x...x...x...", "....x.......x...", "..x...x...x...x."},  // four on the floor
    {"x.....x...x.....", "....x.......x..x", "x.x.x.x.x.x.x.x."},  // broken beat
    {"x.........x.....", "........x.......", "x.x.x.x.x.x.x.x."},  // half time
    {"x..x..x.x..x..x.", "....x.......x...", "xxxxxxxxxxxxxxxx"},  // driving
    {"x.x...x.x.x...x.", "....x.......x...", "..x...x...x...x."},  // gallop
};

constexpr const char* kBassLines[] = {
    "x.x.x.x.x.x.x.x.",  // eighths, every other one an octave up
    "x..x..x.x..x..x.",  // pushed
    "x...x...x...x...",  // quarters
    "x.xxx.xxx.xxx.xx",  // busy
};

constexpr const char* kRhythms[] = {
    "x..x..x.x...x...", "x.x.x...x.x.x...", "x...x.x.x...x.x.", "x.xx.x.xx.x.x...",
    "x..x..x...x.x.x.", "x.......x.x.x.x.", "xx.x.x.xx.x..x..", "x...x...x.x.x...",
};

bool hit(const char* pattern, int step) { return pattern[step % 16] == 'x'; }

// ---------------------------------------------------------------- a song's row

enum class Arp { None, Up, UpDown, Pad };

struct SongRow {
  int number;
  int root;
  Mode mode;
  double bpm;
  std::array<int, 4> chords;  // scale degrees of the four bars of a phrase
  Wave lead, bass;
  int drums, bass_line;
  Arp arp;
  unsigned seed;  // the melodies
};

// The level songs: each its own key, mode, tempo, chords, sounds and melody.
constexpr SongRow kSongs[] = {
    {4, 57, Mode::Minor, 128, {0, 5, 2, 6}, Wave::Square, Wave::Saw, 0, 0, Arp::Up, 11},
    {5, 60, Mode::Major, 120, {0, 4, 5, 3}, Wave::Pulse, Wave::Square, 1, 1, Arp::UpDown, 23},
    {6, 62, Mode::Dorian, 110, {0, 3, 0, 4}, Wave::Triangle, Wave::Sine, 2, 2, Arp::Pad, 37},
    {7, 64, Mode::Minor, 140, {0, 3, 4, 4}, Wave::Saw, Wave::Square, 3, 3, Arp::Up, 41},
    {8, 55, Mode::Mixolydian, 132, {0, 6, 3, 0}, Wave::Square, Wave::Saw, 0, 1, Arp::UpDown, 53},
    {9, 58, Mode::Major, 124, {0, 5, 3, 4}, Wave::Pulse, Wave::Triangle, 4, 0, Arp::Up, 67},
    {10, 53, Mode::HarmonicMinor, 136, {0, 3, 4, 0}, Wave::Saw, Wave::Square, 1, 3, Arp::Pad, 71},
    {11, 61, Mode::Minor, 118, {0, 5, 6, 4}, Wave::Triangle, Wave::Saw, 2, 1, Arp::Up, 83},
    {12, 63, Mode::Phrygian, 150, {0, 1, 0, 6}, Wave::Square, Wave::Saw, 3, 0, Arp::UpDown, 97},
    {13, 59, Mode::Minor, 160, {0, 6, 5, 6}, Wave::Pulse, Wave::Square, 3, 3, Arp::Up, 101},
    {14, 56, Mode::Minor, 170, {0, 5, 3, 4}, Wave::Saw, Wave::Saw, 4, 1, Arp::Up, 113},
    {15, 62, Mode::Major, 126, {0, 3, 4, 5}, Wave::Square, Wave::Triangle, 0, 2, Arp::Pad, 127},
    {16, 60, Mode::Mixolydian, 116, {0, 6, 3, 4}, Wave::Triangle, Wave::Square, 4, 0, Arp::UpDown, 131},
    {17, 52, Mode::Phrygian, 146, {0, 1, 6, 1}, Wave::Saw, Wave::Square, 1, 3, Arp::Up, 139},
    {18, 65, Mode::Dorian, 138, {0, 3, 6, 4}, Wave::Pulse, Wave::Saw, 0, 1, Arp::UpDown, 149},
};

// The loops: the menu, the practice rooms and the ending. Their length is a whole number of bars.
constexpr SongRow kLoops[] = {
    {SND_MENU, 60, Mode::Major, 120, {0, 4, 5, 3}, Wave::Triangle, Wave::Sine, 2, 2, Arp::UpDown, 7},
    {SND_PRACTICA, 57, Mode::Dorian, 120, {0, 3, 5, 4}, Wave::Pulse, Wave::Triangle, 0, 0, Arp::Up, 19},
    {SND_MEGALOVANIA, 62, Mode::Minor, 128, {0, 6, 5, 4}, Wave::Square, Wave::Saw, 3, 3, Arp::Up, 29},
};

// ---------------------------------------------------------------- writing notes

enum Part { kLead, kBass, kArp, kPad, kKick, kSnare, kHat, kPartCount };

class Rng {
 public:
  explicit Rng(unsigned seed) : s_(seed * 2654435761u + 1) {}
  int below(int n) {
    s_ = s_ * 1664525u + 1013904223u;
    return int((s_ >> 16) % unsigned(n));
  }

 private:
  unsigned s_;
};

struct MotifNote {
  int step, steps, degree;  // degree above the chord's root
};
using Motif = std::vector<MotifNote>;  // two bars

// A two-bar melody: rhythms from the table, pitches a walk that lands on chord tones on the beat.
Motif make_motif(unsigned seed, int start_degree) {
  Rng rng(seed);
  const char* bars[2] = {kRhythms[rng.below(8)], kRhythms[rng.below(8)]};
  constexpr int kWalk[] = {-2, -1, -1, 0, 1, 1, 2, 3, -3};
  Motif m;
  int degree = start_degree;
  for (int step = 0; step < 32; ++step) {
    if (!hit(bars[step / 16], step)) continue;
    degree = std::clamp(degree + kWalk[rng.below(9)], -2, 9);
    // On the beat, down to a chord tone (0, 2 or 4 above the chord's root; 6 stays, a seventh).
    if (step % 4 == 0) degree -= ((degree % 7) + 7) % 7 % 2;
    m.push_back({step, 1, degree});
  }
  for (std::size_t i = 0; i < m.size(); ++i)
    m[i].steps = (i + 1 < m.size() ? m[i + 1].step : 32) - m[i].step;
  return m;
}

// The motif with its second bar written anew: the answer to the phrase.
Motif vary(const Motif& m, unsigned seed) {
  Motif out;
  for (const MotifNote& n : m)
    if (n.step < 16) out.push_back(n);
  for (const MotifNote& n : make_motif(seed, out.empty() ? 4 : out.back().degree))
    if (n.step >= 16) out.push_back(n);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i].steps = (i + 1 < out.size() ? out[i + 1].step : 32) - out[i].step;
  return out;
}

class Writer {
 public:
  Writer(Score& s, double bpm, bool loops) : s_(s), step_(kSampleRate * 60.0 / bpm / 4), loops_(loops) {}

  double step_samples() const { return step_; }

  // A note on the grid: start and length in steps (sixteenths), pitch as a MIDI note.
  void note(Part part, double step, double steps, double midi, float volume) {
    const double hz = midi_hz(midi);
    note_hz(part, step, steps, hz, hz, volume);
  }
  void drum(Part part, double step, float volume) {
    switch (part) {
      case kKick: return note_hz(kKick, step, 1, 150, 42, volume);  // a falling thump
      case kSnare: return note_hz(kSnare, step, 1, 190, 190, volume);
      default: return note_hz(kHat, step, 0.5, 8000, 8000, volume);
    }
  }

 private:
  void note_hz(Part part, double step, double steps, double hz, double hz_end, float volume) {
    Note n;
    n.start = std::llround(step * step_);
    n.length = std::max<std::int64_t>(1, std::llround(steps * step_));
    n.freq = float(hz);
    n.freq_end = float(hz_end);
    n.instrument = part;
    n.volume = volume;
    if (loops_) {
      // Nothing may ring over the loop's seam.
      const auto release = std::int64_t(s_.instruments[part].release * kSampleRate) + 1;
      n.length = std::min(n.length, s_.samples - release - n.start);
      if (n.length <= 0) return;
    }
    s_.notes.push_back(n);
  }

  Score& s_;
  double step_;
  bool loops_;
};

std::vector<Instrument> band(const SongRow& row) {
  std::vector<Instrument> ins(kPartCount);
  ins[kLead] = {row.lead, 0.005f, 0.12f, 0.6f, 0.08f, row.lead == Wave::Saw ? 0.13f : 0.17f};
  ins[kBass] = {row.bass, 0.003f, 0.15f, 0.7f, 0.05f, row.bass == Wave::Sine ? 0.34f : 0.17f};
  ins[kArp] = {Wave::Pulse, 0.002f, 0.08f, 0.3f, 0.04f, 0.07f};
  ins[kPad] = {Wave::Saw, 0.25f, 0.5f, 0.6f, 0.3f, 0.05f};
  ins[kKick] = {Wave::Sine, 0.001f, 0.18f, 0.0f, 0.02f, 0.5f};
  ins[kSnare] = {Wave::Snare, 0.001f, 0.12f, 0.0f, 0.03f, 0.22f};
  ins[kHat] = {Wave::Hat, 0.001f, 0.04f, 0.0f, 0.01f, 0.1f};
  return ins;
}

// ---------------------------------------------------------------- a whole song

struct Form {
  bool intro;      // the first phrase without the melody
  bool breakdown;  // one phrase in the middle without drums
  double fade;     // seconds of closing fade
};

void write_bar(Writer& w, const SongRow& row, const Key& key, int bar, int chord, const Motif* melody,
               int motif_bar, bool drums, bool fill) {
  const int base = bar * 16;
  const DrumPattern& d = kDrums[row.drums];
  for (int i = 0; i < 16; ++i) {
    if (drums) {
      if (hit(d.kick, i)) w.drum(kKick, base + i, 1);
      if (hit(d.snare, i) || (fill && i >= 12)) w.drum(kSnare, base + i, fill && i >= 12 ? 0.6f + 0.1f * (i - 12) : 1);
      if (hit(d.hat, i)) w.drum(kHat, base + i, i % 4 == 0 ? 1.0f : 0.6f);
    }
    if (drums ? hit(kBassLines[row.bass_line], i) : i == 0) {
      const int octave_up = row.bass_line == 0 && i % 4 == 2 ? 12 : 0;
      w.note(kBass, base + i, drums ? 1.6 : 15, key.note(chord) - 12 + octave_up, drums ? 1.0f : 0.7f);
    }
  }
  constexpr int kUp[] = {0, 2, 4, 7};
  constexpr int kUpDown[] = {0, 2, 4, 7, 9, 7, 4, 2};
  switch (row.arp) {
    case Arp::Up:
      for (int i = 0; i < 16; ++i) w.note(kArp, base + i, 0.8, key.note(chord + kUp[i % 4]), 1);
      break;
    case Arp::UpDown:
      for (int i = 0; i < 8; ++i) w.note(kArp, base + 2 * i, 1.6, key.note(chord + kUpDown[i]), 1);
      break;
    case Arp::Pad:
      for (int t : {0, 2, 4}) w.note(kPad, base, 15.5, key.note(chord + t), 1);
      break;
    case Arp::None: break;
  }
  if (melody)
    for (const MotifNote& n : *melody)
      if (n.step / 16 == motif_bar)
        w.note(kLead, base + n.step % 16, n.steps * 0.85, key.note(chord + n.degree) + 12, 1);
}

Score write_song(const SongRow& row, const SoundDef& def, const Form& form, bool loops) {
  Score s;
  s.samples = samples_for_frames(def.length_frames);
  s.fade_out = std::int64_t(form.fade * kSampleRate);
  s.instruments = band(row);
  Writer w(s, row.bpm, loops);
  const Key key{row.root, row.mode};
  const Motif a = make_motif(row.seed, 4);
  const Motif a2 = vary(a, row.seed + 1);
  const Motif b = make_motif(row.seed + 2, 7);
  const Motif b2 = vary(b, row.seed + 3);

  const int bars = int(std::ceil(double(s.samples) / (16 * w.step_samples())));
  const int phrases = (bars + 3) / 4;
  const int breakdown = form.breakdown ? phrases / 2 + 1 : -1;
  for (int bar = 0; bar < bars; ++bar) {
    const int phrase = bar / 4, in_phrase = bar % 4;
    const int section = form.intro ? phrase - 1 : phrase;  // -1: the intro
    // Sections go A, A', B, B' and round again; the melody's two bars come twice a phrase.
    const Motif* melodies[] = {&a, &a2, &b, &b2};
    const Motif* melody = section < 0 ? nullptr : melodies[section % 4];
    const bool drums = phrase != breakdown;
    write_bar(w, row, key, bar, row.chords[in_phrase], melody, in_phrase % 2, drums,
              in_phrase == 3 && phrase + 1 != breakdown);
  }
  finish(s);
  return s;
}

// ---------------------------------------------------------------- the short sounds

Score write_win_jingle(const SoundDef& def) {
  Score s;
  s.samples = samples_for_frames(def.length_frames);
  s.fade_out = s.samples / 4;
  const SongRow row{SND_WINNER, 60, Mode::Major, 150, {0, 0, 0, 0}, Wave::Square, Wave::Triangle, 0, 0, Arp::None, 0};
  s.instruments = band(row);
  s.instruments[kLead].volume = 0.2f;
  s.instruments[kPad].volume = 0.12f;
  Writer w(s, row.bpm, false);
  const Key key{72, Mode::Major};
  // A run up the chord, then the chord held with a crash.
  constexpr int kRun[] = {-3, 0, 2, 4, 2, 4, 7};
  for (int i = 0; i < 7; ++i) w.note(kLead, i < 4 ? i : i + 1, 0.9, key.note(kRun[i]), 1);
  w.note(kLead, 8, 14, key.note(7), 1);
  for (int t : {0, 2, 4}) w.note(kPad, 8, 14, key.note(t) - 12, 1);
  w.note(kBass, 8, 14, key.note(0) - 24, 1);
  w.drum(kKick, 8, 1);
  w.drum(kSnare, 8, 1);
  finish(s);
  return s;
}

Score write_death(const SoundDef& def) {
  Score s;
  s.samples = samples_for_frames(def.length_frames);
  s.fade_out = s.samples / 6;
  s.instruments = {
      {Wave::Square, 0.002f, 0.6f, 0.3f, 0.1f, 0.22f},
      {Wave::Noise, 0.001f, 0.25f, 0.0f, 0.05f, 0.3f},
  };
  const auto at = [&](double seconds) { return std::int64_t(seconds * kSampleRate); };
  s.notes.push_back({0, at(0.7), 520, 70, 0, 1});   // a falling whine
  s.notes.push_back({0, at(0.3), 1800, 300, 1, 1}); // the crash
  finish(s);
  return s;
}

const SoundDef* find_def(int number) {
  for (const SoundDef& d : sound_table())
    if (d.number == number) return &d;
  return nullptr;
}

}  // namespace

double sound_tempo(int number) {
  for (const SongRow& row : kLoops)
    if (row.number == number) return row.bpm;
  for (const SongRow& row : kSongs)
    if (row.number == number) return row.bpm;
  return 0;
}

Score sound_score(int number) {
  const SoundDef* def = find_def(number);
  if (!def) return {};
  if (number == SND_WINNER) return write_win_jingle(*def);
  if (number == SND_DEADTH) return write_death(*def);
  for (const SongRow& row : kLoops)
    if (row.number == number) return write_song(row, *def, {false, false, 0}, true);
  for (const SongRow& row : kSongs)
    if (row.number == number) return write_song(row, *def, {true, true, 2.0}, false);
  // A sound the table has and no score was written for plays as silence of its length.
  Score silent;
  silent.samples = samples_for_frames(def->length_frames);
  return silent;
}

std::vector<Score> sound_scores() {
  std::vector<Score> scores;
  for (const SoundDef& d : sound_table()) {
    if (d.number >= int(scores.size())) scores.resize(d.number + 1);
    scores[d.number] = sound_score(d.number);
  }
  return scores;
}

}  // namespace ritmo
