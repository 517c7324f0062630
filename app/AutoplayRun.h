#pragma once
// The executable's --autoplay: the autoplay library playing the levels through real touches,
// one fixed 1/60 s frame at a time (drawn when the run has a window).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace app {

// What an autoplay run does besides playing.
struct AutoplayExtras {
  std::function<void()> afterFrame;              // after every frame it steps (screenshots)
  std::optional<std::filesystem::path> record;   // its touches written as a replayable script
  std::optional<uint32_t> gameSeed;              // named in the recorded script's first line
  std::optional<uint32_t> toddlerSeed;           // a small child attacks every stage first
  int toddlerEvents = 30;                        // the child's events per stage
  std::ostream* report = nullptr;                // the child's figures, when it played
};

// An empty text when levels first..last were played to the end; otherwise what the autoplay
// was waiting for (a build without the autoplay library says so). With `scriptedAds` the run's
// ad service is the scripted one, which sends nothing by itself: the autoplay sends its events.
// `afterFrame`, when set, runs after every frame the autoplay steps (screenshots of each screen).
std::string runAutoplay(int firstLevel, int lastLevel, bool scriptedAds, const AutoplayExtras& extras = {});

// The same with only a hook after every frame (benchmarks and tests that watch the frames).
inline std::string runAutoplay(int firstLevel, int lastLevel, bool scriptedAds, std::function<void()> afterFrame) {
  AutoplayExtras extras;
  extras.afterFrame = std::move(afterFrame);
  return runAutoplay(firstLevel, lastLevel, scriptedAds, extras);
}

}  // namespace app
