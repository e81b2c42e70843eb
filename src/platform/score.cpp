/*
 * Converts frames to samples and note numbers to hertz, and readies a score by filtering, sorting
 * and measuring its notes.
 */
#include "platform/score.h"

#include <algorithm>
#include <cmath>

#include "platform/frame_rate.h"

namespace ritmo {

std::int64_t samples_for_frames(int length_frames) {
  // Widened first: the product would overflow a 32-bit int beyond 48695 frames.
  return std::int64_t(length_frames) * kSampleRate / kFramesPerSecond;
}

double midi_hz(double note) { return 440 * std::pow(2.0, (note - 69) / 12); }

void finish(Score& s) {
  // Comes before the measuring, because note_tail indexes the instruments unchecked.
  std::erase_if(s.notes, [&](const Note& n) {
    return n.start >= s.samples || n.length <= 0 || n.instrument < 0 ||
           n.instrument >= int(s.instruments.size());
  });
  std::stable_sort(s.notes.begin(), s.notes.end(),
                   [](const Note& a, const Note& b) { return a.start < b.start; });
  s.longest = 0;
  for (const Note& n : s.notes) s.longest = std::max(s.longest, note_tail(s, n));
}

std::int64_t note_tail(const Score& s, const Note& n) {
  return n.length + std::int64_t(std::ceil(s.instruments[n.instrument].release * kSampleRate));
}

}  // namespace ritmo
