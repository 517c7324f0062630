// The autoplay, headless, from the title screen on.
#include <gtest/gtest.h>

#include "autoplay/Autoplay.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

TEST(Autoplay, LeavesTheTitleScreenForTheLevelSelect) {
  GameHarness h;
  autoplay::Driver driver([&] { h.step(); });
  auto players = autoplay::allPlayers();
  autoplay::Goal goal;
  for (auto& p : players) {
    if (p->screen() == "MainScreen") {
      EXPECT_EQ(p->play(driver, goal), "");
    }
  }
  EXPECT_TRUE(h.waitForScreen("Level_Screen", 3));
}

TEST(Autoplay, SaysWhatItWasWaitingForWhenItCannotGoOn) {
  GameHarness h;
  autoplay::Driver driver([&] { h.step(); });
  auto result = autoplay::run(driver, 1, 1, 60);
  EXPECT_FALSE(result.ok);  // no player for the level select yet
  EXPECT_NE(result.message.find("Level_Screen"), std::string::npos) << result.message;
}
