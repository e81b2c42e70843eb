#pragma once
// The mixer: voices that stream the synthesizer's scores, once or looped, summed into one
// buffer. Plain C++; the audio device calls mix() from its own thread under its lock.
#include <span>
#include <vector>

#include "platform/score.h"

namespace ritmo {

class Mixer {
 public:
  explicit Mixer(std::vector<Score> scores);  // indexed by sound number

  // Starts the sound from its beginning; a voice of it already sounding stops, as the engine's
  // clock restarts the sound.
  void play(int sound, bool loop);
  void stop(int sound);
  bool sounding(int sound) const;
  // Overwrites `out` with the next samples of every voice; voices that reach their end stop.
  void mix(std::span<float> out);

 private:
  struct Voice {
    int sound;
    std::int64_t position;
    bool loop;
  };
  std::vector<Score> scores_;
  std::vector<Voice> voices_;
};

}  // namespace ritmo
