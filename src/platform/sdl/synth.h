#pragma once
// The synthesizer: a score's notes played by their oscillators and envelopes, rendered to mono
// float samples in any stretch, so that a voice can stream a sound from any point.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/score.h"

namespace ritmo {

// Adds the samples [first, first + out.size()) of the score, times `gain`, into `out`.
void render(const Score& score, std::int64_t first, std::span<float> out, float gain = 1);
std::vector<float> render_all(const Score& score);

}  // namespace ritmo
