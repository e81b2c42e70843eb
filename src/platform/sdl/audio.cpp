#include "platform/sdl/audio.h"

#include <dlfcn.h>

#include <iostream>
#include <span>
#include <string_view>

namespace ritmo {

namespace {

void ignore_alsa_message(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes a page of its own messages to the terminal when there is no sound card; the game
// says "no sound" once instead. SDL has loaded the library already, so this finds that copy.
void quiet_alsa() {
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::string_view(driver) != "alsa") return;
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (auto set_handler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
    set_handler(&ignore_alsa_message);
  dlclose(alsa);
}

}  // namespace

AudioOutput::AudioOutput(std::vector<Score> scores) : mixer_(std::move(scores)) {
  audio_up_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (audio_up_) {
    quiet_alsa();
    SDL_AudioSpec want{}, got{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &AudioOutput::fill;
    want.userdata = this;
    // SDL converts to whatever the card takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  }
  // Shutting audio down after a failed open takes a good part of the start-up; it goes
  // with the rest of SDL at the end instead.
  if (device_ == 0) {
    std::cerr << "ritmo: no sound\n";
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audio_up_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
