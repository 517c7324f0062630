// The whole game under the thread sanitizer, with the desktop ad service delivering its
// rewarded-video events from its own thread, as a phone's service may: the autoplay plays the
// five levels from the title screen, and the levels that start locked are opened by watching a
// video, so the game's own reward listener is called from the ad thread. A unit test of the
// listener slot alone cannot see a race in what the listener does; this run can.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "autoplay/Autoplay.h"
#include "engine/UserSettings.h"
#include "game/GlobalVariables.h"
#include "tests/support/DesktopAdsGame.h"

namespace {

TEST(WholeGameWithTheDesktopAdService, AllFiveLevelsWithVideosWatchedOnTheAdThread) {
  testing_support::DesktopAdsGame game;
  // On the level select, where videos are watched, each frame also lets a millisecond of real
  // time pass: the service's thread answers then, however fast the other frames run.
  autoplay::Driver driver([&] {
    game.step();
    if (driver.screen() == "Level_Screen") std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  autoplay::Result result = autoplay::run(driver, 1, 5);
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.levelsFinished, 5);
  EXPECT_TRUE(eng::userSettings().getBool(levelOpenKey(4))) << "level 4 was not opened by its video";
  EXPECT_TRUE(eng::userSettings().getBool(levelOpenKey(5)));
  EXPECT_TRUE(LockManage) << "the service never reported a loaded video";
}

}  // namespace
