#pragma once
// Opening a web address on a desktop: handed to SDL_OpenURL, which starts the system's handler
// with the address as a single argument (no shell). The engine has already refused anything
// that is not a plain http or https address.
#include <string>

namespace eng::sdl {

bool openUrlInBrowser(const std::string& url);

}  // namespace eng::sdl
