#pragma once
// One level played by the autoplay from the title screen to the next shopping trip, every
// frame stepped through the test's recorder.
#include <string>

#include "autoplay/Autoplay.h"
#include "autoplay/Players.h"

namespace testing_support {

// Plays `level` alone, from the title screen, each frame through `recorder`; fails at once,
// naming the screen, if the autoplay has no player for a screen of the level's road (the
// title, the level select, the supermarket, the loading screen and `kitchen`).
template <class Recorder>
autoplay::Result playLevel(Recorder& recorder, int level, const std::string& kitchen) {
  for (const std::string screen : {"MainScreen", "Level_Screen", "ShopingView", "LoadingScreen", kitchen.c_str()}) {
    if (autoplay::playerFor(screen)) continue;
    autoplay::Result missing;
    missing.message = "no autoplay for " + screen;
    return missing;
  }
  autoplay::Driver driver([&] { recorder.step(); });
  return autoplay::run(driver, level, level);
}

}  // namespace testing_support
