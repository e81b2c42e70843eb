/*
 * Keeps a list of playing voices, each a position in one sound's score. play() replaces the
 * sound's voice, and mix() advances the voices and drops those that ended.
 */
#include "platform/sdl/mixer.h"

#include <algorithm>

#include "platform/sdl/synth.h"

namespace ritmo {

namespace {
constexpr float kMasterGain = 0.8f;
}

Mixer::Mixer(std::vector<Score> scores) : scores_(std::move(scores)) {}

void Mixer::play(int sound, bool loop) {
  if (sound < 0 || sound >= int(scores_.size())) return;
  stop(sound);
  voices_.push_back({sound, 0, loop});
}

void Mixer::stop(int sound) {
  std::erase_if(voices_, [&](const Voice& v) { return v.sound == sound; });
}

bool Mixer::sounding(int sound) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.sound == sound; });
}

void Mixer::mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  for (Voice& v : voices_) {
    const Score& s = scores_[v.sound];
    std::size_t done = 0;
    // The test for samples keeps a looped empty score from spinning here forever.
    while (done < out.size() && s.samples > 0) {
      // With 100 places left and 30 samples to the end, 30 are rendered; a loop then rewinds and
      // fills the other 70.
      const std::size_t n = std::size_t(std::min<std::int64_t>(std::int64_t(out.size() - done), s.samples - v.position));
      render(s, v.position, out.subspan(done, n), kMasterGain);
      v.position += std::int64_t(n);
      done += n;
      if (v.position < s.samples) break;
      if (!v.loop) break;
      v.position = 0;
    }
  }
  // A loop that ended exactly with the buffer was already rewound to 0, so it stays.
  std::erase_if(voices_, [&](const Voice& v) { return v.position >= scores_[v.sound].samples; });
  for (float& x : out) x = std::clamp(x, -1.0f, 1.0f);
}

}  // namespace ritmo
