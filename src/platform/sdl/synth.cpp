/*
 * Turns a score into samples by adding up its notes. For each note within reach, render multiplies
 * the instrument's envelope, the oscillator's wave and the closing fade, all worked out from the
 * sample's own position. No state passes from one call to the next, so stretches rendered
 * separately join without a seam.
 */
#include "platform/sdl/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ritmo {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

std::uint64_t mix_bits(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// Repeatable noise: the same note sounds the same wherever the stream starts.
float noise(std::uint64_t seed, std::int64_t i) {
  // The top 24 bits of the hash, divided by 2^23, give 0 up to just under 2, so the result lies in
  // [-1, 1).
  return float(mix_bits(seed * 0x100000001B3ULL + std::uint64_t(i)) >> 40) / float(1 << 23) - 1;
}

// Softens the jump of a square or saw at the wrap of its phase (dt: phase per sample).
double blep(double t, double dt) {
  // Just after the wrap this runs from -1 to 0, just before it from 0 to 1, so the +1 and -1 of a
  // square meet at 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double wrap(double x) { return x - std::floor(x); }

// Oscillator cycles completed `t` seconds into a note that glides over `held` seconds.
double cycles(const Note& n, double t, double held) {
  if (n.freq_end == n.freq || held <= 0) return n.freq * t;
  // The pitch glides exponentially, so the cycles are the integral of freq * e^(k*t): from 220 to
  // 440 Hz over 1 s, k is about 0.693 and the glide takes about 317 cycles.
  const double k = std::log(double(n.freq_end) / n.freq) / held;
  const double tg = std::min(t, held);
  const double during = n.freq * (std::exp(k * tg) - 1) / k;
  return during + n.freq_end * (t - tg);
}

double frequency(const Note& n, double t, double held) {
  if (n.freq_end == n.freq || held <= 0 || t >= held) return t >= held ? n.freq_end : n.freq;
  return n.freq * std::pow(double(n.freq_end) / n.freq, t / held);
}

double held_level(const Instrument& ins, double t) {
  if (t < ins.attack) return t / ins.attack;
  t -= ins.attack;
  if (t < ins.decay) return 1 - (1 - ins.sustain) * (t / ins.decay);
  return ins.sustain;
}

double envelope(const Instrument& ins, double t, double held) {
  if (t < held) return held_level(ins, t);
  const double after = t - held;
  // Also catches a release of 0, so the division below is never by zero.
  if (after >= ins.release) return 0;
  return held_level(ins, held) * (1 - after / ins.release);
}

double oscillator(const Instrument& ins, const Note& n, double t, double held, std::int64_t i) {
  const double phase = cycles(n, t, held);
  const double ph = wrap(phase);
  // At most half a cycle, so that blep's two windows never overlap.
  const double dt = std::min(0.5, frequency(n, t, held) / kSampleRate);
  switch (ins.wave) {
    case Wave::Square:
      // The second correction is shifted to sit on the fall at 0.5, and subtracted because that
      // jump goes down.
      return (ph < 0.5 ? 1.0 : -1.0) + blep(ph, dt) - blep(wrap(ph + 0.5), dt);
    case Wave::Pulse:
      return (ph < 0.25 ? 1.0 : -1.0) + blep(ph, dt) - blep(wrap(ph + 0.75), dt);
    case Wave::Saw: return 2 * ph - 1 - blep(ph, dt);
    case Wave::Triangle: return 4 * std::abs(ph - 0.5) - 1;
    case Wave::Sine: return std::sin(kTau * ph);
    // One random value per cycle, so the note's pitch sets how fast the noise changes.
    case Wave::Noise: return noise(std::uint64_t(n.start), std::int64_t(std::floor(phase)));
    case Wave::Snare: return 0.75 * noise(std::uint64_t(n.start), i) + 0.35 * std::sin(kTau * ph);
    case Wave::Hat: return 0.6 * (noise(std::uint64_t(n.start), i) - noise(std::uint64_t(n.start), i - 1));
  }
  return 0;
}

// The closing fade: 1 until the fade begins, then down to 0 at the end.
double fade(const Score& s, std::int64_t i) {
  const std::int64_t left = s.samples - i;
  return s.fade_out > 0 && left < s.fade_out ? double(left) / double(s.fade_out) : 1;
}

}  // namespace

// The notes must be sorted by start, both for the binary search and for the loop's early stop.
void render(const Score& s, std::int64_t first, std::span<float> out, float gain) {
  const std::int64_t end = std::min(first + std::int64_t(out.size()), s.samples);
  if (first >= end) return;
  // Only notes that start no earlier than the longest sounding time can still be heard.
  auto it = std::lower_bound(s.notes.begin(), s.notes.end(), first - s.longest,
                             [](const Note& n, std::int64_t t) { return n.start < t; });
  for (; it != s.notes.end() && it->start < end; ++it) {
    const Note& n = *it;
    const Instrument& ins = s.instruments[n.instrument];
    const std::int64_t from = std::max(first, n.start), to = std::min(end, n.start + note_tail(s, n));
    const double held = double(n.length) / kSampleRate;
    const double level = gain * ins.volume * n.volume;
    for (std::int64_t i = from; i < to; ++i) {
      const double t = double(i - n.start) / kSampleRate;
      out[i - first] += float(level * fade(s, i) * envelope(ins, t, held) *
                              oscillator(ins, n, t, held, i - n.start));
    }
  }
}

std::vector<float> render_all(const Score& s) {
  // A negative length would turn into a huge size_t, so it is clamped to give an empty result.
  std::vector<float> out(std::size_t(std::max<std::int64_t>(s.samples, 0)), 0.0f);
  render(s, 0, out);
  return out;
}

}  // namespace ritmo
