#pragma once
// Plays levels from the title screen on through real touches only, and reports what it was
// waiting for when the game gets stuck.
#include <functional>
#include <string>
#include <vector>

#include "autoplay/ScreenPlayer.h"

namespace autoplay {

struct Result {
  bool ok = false;
  std::string message;  // what it was waiting for, when not ok
  int levelsFinished = 0;
  std::vector<std::string> recoveries;  // where a player lost its way and the level was played again
};

struct RunOptions {
  double timeLimitSeconds = 3600;  // of game time
  // A player follows its screen from where it starts, but not from every state something else
  // (the toddler, between its moves) may leave a stage in. When one loses its way, the autoplay
  // may leave through the in-game menu, as a child would, and play the level again with the
  // interludes paused until that level is finished: this many times per level.
  int recoveriesPerLevel = 0;
};

// Runs the levels firstLevel..lastLevel. Ends once the last one is finished and the game has
// moved on to its next screen (the next shopping trip, or the level select after level 5).
Result run(Driver& driver, int firstLevel, int lastLevel, const RunOptions& options);
inline Result run(Driver& driver, int firstLevel, int lastLevel, double timeLimitSeconds = 3600) {
  return run(driver, firstLevel, lastLevel, RunOptions{.timeLimitSeconds = timeLimitSeconds});
}

}  // namespace autoplay
