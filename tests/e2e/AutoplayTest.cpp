// The autoplay, headless, from the title screen on.
#include <gtest/gtest.h>

#include "autoplay/Autoplay.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

TEST(Autoplay, LeavesTheTitleScreenForTheLevelSelect) {
  GameHarness h;
  autoplay::Driver driver([&] { h.step(); });
  auto title = autoplay::playerFor("MainScreen");
  ASSERT_TRUE(title);
  autoplay::Goal goal;
  EXPECT_EQ(title->play(driver, goal), "");
  EXPECT_TRUE(h.waitForScreen("Level_Screen", 3));
}

TEST(Autoplay, StopsAtItsTimeLimitAndSaysSo) {
  GameHarness h;
  autoplay::Driver driver([&] { h.step(); });
  auto result = autoplay::run(driver, 1, 1, 1.0);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "time limit reached");
}
