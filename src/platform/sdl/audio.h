#pragma once
// The sound card: an SDL audio device fed by the mixer. Without a device the game runs silent,
// saying so in one line.
#include <SDL.h>

#include <vector>

#include "platform/sdl/mixer.h"

namespace ritmo {

class AudioOutput {
 public:
  explicit AudioOutput(std::vector<Score> scores);  // indexed by sound number
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  void play(int sound, bool loop);
  void stop(int sound);
  // Held while the game waits (a dialog, an advertisement): the sound clock waits with it.
  void pause(bool paused);

 private:
  static void fill(void* self, Uint8* stream, int bytes);

  Mixer mixer_;
  bool audio_up_ = false;  // audio, kept up until the end even without a device
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace ritmo
