#pragma once
// The executable's --autoplay: the autoplay library playing the levels through real touches,
// one fixed 1/60 s frame at a time (drawn when the run has a window).
#include <string>

namespace app {

// An empty text when levels first..last were played to the end; otherwise what the autoplay
// was waiting for (a build without the autoplay library says so).
std::string runAutoplay(int firstLevel, int lastLevel);

}  // namespace app
