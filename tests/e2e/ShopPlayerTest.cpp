// The autoplay's shopper: from the shelves to the loading screen, through real touches only.
#include <gtest/gtest.h>

#include "autoplay/Players.h"
#include "engine/Director.h"
#include "game/GlobalVariables.h"
#include "game/shop/ShopingView.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

// The whole trip is played once for each of two clock seeds, with a new harness each time, so
// success doesn't hang on a single seed.
TEST(ShopPlayer, ShopsTheWholeListChecksOutAndLeavesForTheLoadingScreen) {
  ASSERT_TRUE(autoplay::playerFor("ShopingView"));
  for (unsigned reading : {11u, 2024u}) {
    SCOPED_TRACE(reading);
    GameHarness h;
    whichLevel = 2;
    // The seed is set before the scene is created, and cleared straight after the play, ahead of
    // the checks, so that it doesn't reach later tests.
    setShoppingClockSeedForTests(reading);
    eng::Director::instance().replaceScene(ShopingView::createScene());
    h.step();
    autoplay::Driver driver([&] { h.step(); });
    autoplay::Goal goal;
    auto player = autoplay::playerFor("ShopingView");
    std::string waitingFor = player->play(driver, goal);
    setShoppingClockSeedForTests(std::nullopt);
    EXPECT_EQ(waitingFor, "");
    EXPECT_TRUE(h.waitForScreen("LoadingScreen", 2));
    EXPECT_EQ(RedirectView, 2);
  }
}
