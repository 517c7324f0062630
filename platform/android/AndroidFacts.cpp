#include "platform/android/AndroidFacts.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_system.h>
#include <android/log.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "engine/Assets.h"
#include "engine/text/FontLibrary.h"
#include "platform/android/AndroidLogLine.h"
#include "platform/android/AssetUnpacker.h"

namespace eng::android {
namespace {

constexpr const char* kLogTag = "cooking";

// Standard error (where the game's log is echoed) goes nowhere on Android: send its lines to
// the Android log from a thread of its own. Once per process.
void echoStandardErrorToAndroidLog() {
  static bool started = false;
  if (started) return;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0 || dup2(pipeEnds[1], STDERR_FILENO) < 0) return;
  close(pipeEnds[1]);
  setvbuf(stderr, nullptr, _IOLBF, 0);
  started = true;
  std::thread([reader = pipeEnds[0]] {
    std::string line;
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(reader, buffer, sizeof buffer)) > 0) {
      for (ssize_t i = 0; i < got; ++i) {
        if (buffer[i] != '\n') {
          line += buffer[i];
          continue;
        }
        const AndroidLogLine out = androidLogLine(line, kLogTag);
        __android_log_write(out.error ? ANDROID_LOG_ERROR : ANDROID_LOG_DEBUG, out.tag.c_str(), out.text.c_str());
        line.clear();
      }
    }
  }).detach();
}

}  // namespace

std::optional<PhoneFacts> phoneFacts() {
  echoStandardErrorToAndroidLog();
  // The game answers the back key itself (the title screen's back ends the app).
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // The window is resizable, which SDL would take as any orientation; the manifest's is landscape.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");

  const char* files = SDL_AndroidGetInternalStoragePath();
  if (!files) {
    __android_log_print(ANDROID_LOG_ERROR, kLogTag, "no files folder: %s", SDL_GetError());
    return std::nullopt;
  }
  std::string error;
  auto resources = unpackAssets(readWithSdl, files, error);
  if (!resources) {
    __android_log_print(ANDROID_LOG_ERROR, kLogTag, "cannot unpack the game's assets: %s", error.c_str());
    return std::nullopt;
  }
  // The unpacked copy is the resource folder. The drawn picture art is packaged beside the
  // resource folder's files, so the same folder holds it; so does the game's font (fonts/).
  Assets::instance().setArtFolder(*resources);
  FontLibrary::shared().setSystemFontDirs({"/system/fonts"});
  return PhoneFacts{*resources, files};
}

}  // namespace eng::android
