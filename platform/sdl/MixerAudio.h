#pragma once
// The engine's audio played for real with SDL2_mixer: the music track (looped or once), sound
// effects by file with the engine's ids (looping ones until stopped), stop by id, stop all, and
// the two volumes. Files are decoded once and kept.
#include <SDL2/SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace eng::sdl {

class MixerAudio : public AudioBackend {
 public:
  // Opens the audio device; nullptr (logged) when there is none, and the game then runs silent.
  // With `windDown` false a device that failed to open leaves SDL's audio started, for the caller
  // to quit (SDL_QuitSubSystem(SDL_INIT_AUDIO)) when it suits: winding it down can take a tenth of
  // a second.
  static std::unique_ptr<MixerAudio> open(bool windDown = true);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void playMusic(const std::filesystem::path& file, bool loop) override;
  void setMusicVolume(float volume) override;
  void playEffect(unsigned id, const std::filesystem::path& file, bool loop) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;

 private:
  MixerAudio();
  Mix_Chunk* chunk(const std::filesystem::path& file);
  int freeChannel();

  Mix_Music* music_ = nullptr;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<unsigned> channelIds_;  // the effect id each channel played last
  int effectsVolume_ = MIX_MAX_VOLUME;
};

}  // namespace eng::sdl
