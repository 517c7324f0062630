#include "platform/sdl/SoundOpening.h"

#include <SDL2/SDL.h>

namespace eng::sdl {

SoundOpening::SoundOpening() {
  thread_ = std::thread([this] {
    auto audio = MixerAudio::open(/*windDown=*/false);
    const bool failed = !audio;
    opened_.set_value(std::move(audio));
    if (failed && SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_TLSCleanup();  // the failure left SDL's error text in this thread's storage
  });
}

SoundOpening::~SoundOpening() { finish(); }

void SoundOpening::finish() {
  if (thread_.joinable()) thread_.join();
}

std::unique_ptr<MixerAudio> SoundOpening::take() {
  if (result_.valid()) return result_.get();
  finish();
  return MixerAudio::open();
}

}  // namespace eng::sdl
