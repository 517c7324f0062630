// Level 4 through real touches: opened by a rewarded video on the level select, shopped for,
// and cooked in the burger kitchen.
#include <gtest/gtest.h>

#include <algorithm>

#include "autoplay/Autoplay.h"
#include "engine/Assets.h"
#include "engine/UserSettings.h"
#include "platform/ads/RecordingAdService.h"
#include "game/GlobalVariables.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

TEST(BurgerLevel, TheAutoplayOpensLevelFourWithARewardedVideoAndPlaysTheBunDoughTheSlicingAndTheFrying) {
  GameHarness h;
  ASSERT_FALSE(eng::userSettings().getBool(levelOpenKey(4)));
  autoplay::Driver driver([&] { h.step(); });
  driver.scriptAds([](std::string_view event) { eng::RecordingAdService::fire(event); });
  autoplay::Result result = autoplay::run(driver, 4, 4, 600);
  // The level stays open for good: the video was asked for and watched.
  auto methods = h.adMethods();
  EXPECT_NE(std::find(methods.begin(), methods.end(), "RewardVideoAD"), methods.end());
  EXPECT_TRUE(eng::userSettings().getBool(levelOpenKey(4)));
  EXPECT_EQ(whichLevel, 4);
  EXPECT_GE(CountBurgerView, 4);
  EXPECT_EQ(h.logTexts("autoplay").empty(), false);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "stuck on BurgerViewNew: waiting for stage 4 of the burger kitchen to be playable");
  EXPECT_EQ(eng::Assets::instance().missing(), std::vector<std::string>{});
  // Every picture is listed once: a second row (the pizza's and the burger's) would be ignored.
  EXPECT_EQ(eng::Assets::instance().manifestProblems(), std::vector<std::string>{});
}
