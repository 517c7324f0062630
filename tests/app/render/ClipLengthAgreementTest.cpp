// The clip lengths the game reads from its sound files agree with what the desktop's mixer
// decodes from them: praises are kept apart by these lengths.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/ClipLength.h"
#include "engine/ResourceFolder.h"
#include "platform/sdl/MixerAudio.h"

namespace {

TEST(ClipLength, AgreesWithTheMixersDecodingForEverySoundOfTheGame) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto mixer = eng::sdl::MixerAudio::open();
  ASSERT_TRUE(mixer) << "the dummy audio driver should always open";
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  const double bytesPerSecond = static_cast<double>(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  auto folders = eng::findResourceFolders();
  ASSERT_FALSE(folders.empty());
  int compared = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folders.front())) {
    if (entry.path().extension() != ".mp3") continue;
    Mix_Chunk* chunk = Mix_LoadWAV(entry.path().c_str());
    ASSERT_NE(chunk, nullptr) << entry.path() << ": " << Mix_GetError();
    const double decoded = chunk->alen / bytesPerSecond;
    Mix_FreeChunk(chunk);
    auto read = eng::clipSeconds(entry.path());
    ASSERT_TRUE(read) << entry.path();
    // Within a few frames: the encoder's delay and padding are in the frames, not in the sound.
    EXPECT_NEAR(*read, decoded, 0.12) << entry.path().filename();
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
