#pragma once
// The sound device opened on a thread of its own, so a launch makes its window and builds its
// first screen meanwhile: opening a device takes tens of milliseconds, and one that fails to open
// a tenth of a second more while SDL winds its audio down again, which this thread does after
// the outcome is known.
#include <future>
#include <memory>
#include <thread>

#include "platform/sdl/MixerAudio.h"

namespace eng::sdl {

class SoundOpening {
 public:
  // Starts opening the device. SDL must be initialised (SDL_Init) first.
  SoundOpening();
  // Waits for the thread (finish()).
  ~SoundOpening();
  SoundOpening(const SoundOpening&) = delete;
  SoundOpening& operator=(const SoundOpening&) = delete;

  // The device opened by the thread the first time (waiting for it), nullptr when it failed
  // (logged); every later call opens the device again, once the thread has ended.
  std::unique_ptr<MixerAudio> take();
  // Waits until the thread has ended, its winding down included: before SDL_Quit, or any other
  // use of SDL's audio.
  void finish();

 private:
  std::promise<std::unique_ptr<MixerAudio>> opened_;
  std::future<std::unique_ptr<MixerAudio>> result_ = opened_.get_future();
  std::thread thread_;
};

}  // namespace eng::sdl
