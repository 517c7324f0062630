/*
 * Hands a web address to SDL and reports success as a bool, logging failures.
 */
#include "platform/sdl/UrlOpener.h"

#include <SDL2/SDL.h>

#include "engine/Log.h"

namespace eng::sdl {

bool openUrlInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::error("cannot open " + url + ": " + SDL_GetError());
  return false;
}

}  // namespace eng::sdl
