#pragma once
// Plays levels from the title screen on through real touches only, and reports what it was
// waiting for when the game gets stuck.
#include <functional>
#include <string>

#include "autoplay/ScreenPlayer.h"

namespace autoplay {

struct Result {
  bool ok = false;
  std::string message;  // what it was waiting for, when not ok
  int levelsFinished = 0;
};

// Runs the levels firstLevel..lastLevel. Ends once the last one is finished and the game has
// moved on to its next screen (the next shopping trip, or the level select after level 5).
Result run(Driver& driver, int firstLevel, int lastLevel, double timeLimitSeconds = 3600);

}  // namespace autoplay
