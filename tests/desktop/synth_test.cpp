// The synthesizer and the game's scores: every sound exactly as long as the sound table says (the
// headless sound clock relies on it), audible from its first moment, loops that join cleanly,
// and streaming from any point giving the same samples as rendering it whole.
#include "platform/sdl/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets/scores.h"
#include "assets/sounds.h"

namespace ritmo {
namespace {

double rms(const std::vector<float>& pcm, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(pcm[i]) * pcm[i];
  return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

TEST(Scores, EverySoundLastsExactlyItsFramesAndSoundsFromTheStart) {
  for (const SoundDef& d : sound_table()) {
    SCOPED_TRACE(d.name);
    const std::vector<float> pcm = render_all(sound_score(d.number));
    // length_frames / 30 seconds, to the sample.
    EXPECT_EQ(std::int64_t(pcm.size()) * kFramesPerSecond, std::int64_t(d.length_frames) * kSampleRate);
    EXPECT_GT(rms(pcm, 0, pcm.size()), 0.02) << "silent";
    EXPECT_GT(rms(pcm, 0, kSampleRate / 4), 0.01) << "nothing in the first quarter second";
    float peak = 0;
    for (float v : pcm) peak = std::max(peak, std::abs(v));
    EXPECT_LT(peak, 1.6f) << "far too loud for the mixer";
  }
}

TEST(Scores, LoopingSoundsEndInSilenceSoTheLoopHasNoClick) {
  for (const SoundDef& d : sound_table()) {
    if (!d.loops_well) continue;
    SCOPED_TRACE(d.name);
    const std::vector<float> pcm = render_all(sound_score(d.number));
    // Both sides of the seam come down to silence, so the jump from the last sample to the first
    // is no click. (A note cut by the end would leave the wave anywhere.)
    EXPECT_LT(std::abs(pcm.back()), 1e-3f);
    EXPECT_LT(std::abs(pcm.front()), 1e-3f);
    EXPECT_LT(rms(pcm, pcm.size() - 20, pcm.size()), 2e-3);
  }
}

TEST(Scores, LevelSongsAreEachTheirOwn) {
  std::set<std::vector<float>> openings;
  for (int n = SND_FIRST_SONG; n <= SND_LAST_SONG; ++n) {
    std::vector<float> opening(std::size_t(kSampleRate) * 8, 0.0f);
    render(sound_score(n), 0, opening);
    EXPECT_TRUE(openings.insert(opening).second) << "song " << n << " opens like another";
  }
}

TEST(Synth, StreamingFromAnyPointMatchesTheWholeRendering) {
  const Score score = sound_score(SND_FIRST_SONG);
  const std::vector<float> whole = render_all(score);
  // Pieces of awkward sizes that start mid-note, and one that runs past the end.
  for (std::int64_t first : {std::int64_t(0), std::int64_t(12345), std::int64_t(kSampleRate * 20 + 7),
                             score.samples - 300}) {
    std::vector<float> piece(1000, 0.0f);
    render(score, first, piece);
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const std::int64_t at = first + std::int64_t(i);
      const float want = at < score.samples ? whole[std::size_t(at)] : 0.0f;
      ASSERT_NEAR(piece[i], want, 1e-6f) << "sample " << at;
    }
  }
}

// Start-up time is the desktop benchmark's to measure; here, that every score is written out.
TEST(Synth, EverySoundTableEntryWritesItsScore) {
  std::size_t notes = 0;
  for (const SoundDef& d : sound_table()) notes += sound_score(d.number).notes.size();
  EXPECT_GT(notes, 1000u);
}

TEST(Synth, NotesSoundOnlyWhileHeldAndReleased) {
  Score s;
  s.samples = 4410;
  s.instruments = {{Wave::Square, 0.001f, 0.01f, 1.0f, 0.01f, 0.5f}};
  s.notes = {{1000, 1000, 441, 441, 0, 1}};  // held 1000 samples, then 441 samples of release
  finish(s);
  const std::vector<float> pcm = render_all(s);
  EXPECT_LT(rms(pcm, 0, 1000), 1e-9);
  EXPECT_GT(rms(pcm, 1100, 2000), 0.3);
  EXPECT_LT(rms(pcm, 2442, 4410), 1e-9);
}

}  // namespace
}  // namespace ritmo
