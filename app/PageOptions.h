#pragma once
// What the game in a browser takes from its page's address (the query after '?'):
//   autoplay=LEVELS  plays a level (autoplay=1) or a range (autoplay=1-5) by itself, as fast
//                    as the browser draws, and reports the result to the page
//   ads=NAME         the ad service: nofill (the default: no banners, no videos, so the video
//                    levels are open), script (the page's script sends the service's events:
//                    tests) or none
//   seed=N           the random seed, for a game that replays the same way
//   verbose=1        the game's log in the browser's console (errors are there always)
// Other parameters belong to whoever links to the page and are left alone. Nothing from the
// address names a file or a folder.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/AdServices.h"

namespace app {

struct PageOptions {
  bool autoplay = false;
  int firstLevel = 1, lastLevel = 1;
  eng::AdServiceKind ads = eng::AdServiceKind::NoFill;
  std::optional<uint32_t> seed;
  bool verbose = false;
};

// `query` as in location.search, with or without its '?'. std::nullopt with `error` set (a
// sentence naming the parameter) when a value cannot be used.
std::optional<PageOptions> parsePageOptions(std::string_view query, std::string& error);

// One parameter's value: '+' is a space and %XX a byte, as in a form's address.
std::string decodeQueryValue(std::string_view text);

}  // namespace app
