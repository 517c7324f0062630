/*
 * Plays one music track and many overlapping effects through SDL_mixer. An effect goes from the
 * chunk cache to an idle channel, and that channel's slot in channelIds_ remembers the id so that
 * stopEffect can find it again. The vector's size doubles as the count of allocated channels, so
 * the two must change together. Objects come from open(), which starts the audio subsystem and
 * device that the destructor later closes.
 */
#include "platform/sdl/MixerAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace eng::sdl {
namespace {
constexpr int kStartChannels = 32;
constexpr int kMostChannels = 128;  // more effects at once than this drop the newest

// Maps 0..1 to SDL_mixer's 0..128, clamping first: 0.5 gives 64, and 1.7 gives 128.
int mixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(bool windDown) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::errorOnce("audio-open", std::string("no sound: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::errorOnce("audio-open", std::string("no sound: ") + Mix_GetError());
    Mix_Quit();
    if (windDown) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::MixerAudio() : channelIds_(kStartChannels, 0) { Mix_AllocateChannels(kStartChannels); }

MixerAudio::~MixerAudio() {
  // Playback stops before the music and chunks are freed, and they are freed while the device is
  // still open.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [path, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::playMusic(const std::filesystem::path& file, bool loop) {
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = Mix_LoadMUS(file.c_str());
  if (!music_) {
    Log::errorOnce("music:" + file.string(), "cannot play music " + file.filename().string() + ": " + Mix_GetError());
    return;
  }
  // Music counts plays, so 1 means once; Mix_PlayChannel counts repeats, so playEffect passes 0
  // for once.
  Mix_PlayMusic(music_, loop ? -1 : 1);
}

void MixerAudio::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

Mix_Chunk* MixerAudio::chunk(const std::filesystem::path& file) {
  auto it = chunks_.find(file.string());
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(file.c_str());
  if (!c) Log::errorOnce("effect:" + file.string(), "cannot play sound " + file.filename().string() + ": " + Mix_GetError());
  // A failed load is kept as null too, so later requests for that file return at once without
  // touching the disk.
  chunks_[file.string()] = c;
  return c;
}

int MixerAudio::freeChannel() {
  const int count = static_cast<int>(channelIds_.size());
  for (int ch = 0; ch < count; ++ch)
    if (!Mix_Playing(ch)) return ch;
  // With every channel busy the pool doubles, 32 to 64 to 128, and the first new channel, numbered
  // count, is returned; at 128 the answer is -1.
  if (count >= kMostChannels) return -1;
  const int grown = std::min(kMostChannels, count * 2);
  Mix_AllocateChannels(grown);
  channelIds_.resize(static_cast<size_t>(grown), 0);
  for (int ch = count; ch < grown; ++ch) Mix_Volume(ch, effectsVolume_);
  return count;
}

void MixerAudio::playEffect(unsigned id, const std::filesystem::path& file, bool loop) {
  Mix_Chunk* c = chunk(file);
  if (!c) return;
  int ch = freeChannel();
  if (ch < 0) return;
  ch = Mix_PlayChannel(ch, c, loop ? -1 : 0);
  if (ch >= 0 && ch < static_cast<int>(channelIds_.size())) {
    channelIds_[static_cast<size_t>(ch)] = id;
    Mix_Volume(ch, effectsVolume_);
  }
}

void MixerAudio::stopEffect(unsigned id) {
  for (size_t ch = 0; ch < channelIds_.size(); ++ch)
    if (channelIds_[ch] == id) {
      Mix_HaltChannel(static_cast<int>(ch));
      channelIds_[ch] = 0;
    }
}

void MixerAudio::stopAllEffects() {
  Mix_HaltChannel(-1);
  std::fill(channelIds_.begin(), channelIds_.end(), 0);
}

void MixerAudio::setEffectsVolume(float volume) {
  effectsVolume_ = mixerVolume(volume);
  Mix_Volume(-1, effectsVolume_);
}

}  // namespace eng::sdl
