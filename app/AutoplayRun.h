#pragma once
// The executable's --autoplay: the autoplay library playing the levels through real touches,
// one fixed 1/60 s frame at a time (drawn when the run has a window).
#include <functional>
#include <string>

namespace app {

// An empty text when levels first..last were played to the end; otherwise what the autoplay
// was waiting for (a build without the autoplay library says so). With `scriptedAds` the run's
// ad service is the scripted one, which sends nothing by itself: the autoplay sends its events.
// `afterFrame`, when set, runs after every frame the autoplay steps (screenshots of each screen).
std::string runAutoplay(int firstLevel, int lastLevel, bool scriptedAds, const std::function<void()>& afterFrame = {});

}  // namespace app
