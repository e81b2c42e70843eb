#include "platform/sdl/audio.h"

#include <iostream>
#include <span>

namespace ritmo {

AudioOutput::AudioOutput(std::vector<Score> scores) : mixer_(std::move(scores)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "ritmo: no sound (" << SDL_GetError() << "); the game plays silent\n";
    return;
  }
  SDL_AudioSpec want{}, got{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &AudioOutput::fill;
  want.userdata = this;
  // SDL converts to whatever the card takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (device_ == 0) {
    std::cerr << "ritmo: no sound (" << SDL_GetError() << "); the game plays silent\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::fill(void* self, Uint8* stream, int bytes) {
  auto* out = reinterpret_cast<float*>(stream);
  static_cast<AudioOutput*>(self)->mixer_.mix(std::span<float>(out, std::size_t(bytes) / sizeof(float)));
}

void AudioOutput::play(int sound, bool loop) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  mixer_.play(sound, loop);
  SDL_UnlockAudioDevice(device_);
}

void AudioOutput::stop(int sound) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  mixer_.stop(sound);
  SDL_UnlockAudioDevice(device_);
}

void AudioOutput::pause(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace ritmo
