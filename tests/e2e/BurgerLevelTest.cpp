// Level 4 through real touches, from the title screen: the level select opens it by a rewarded
// video, the supermarket is shopped, the burger kitchen's four stages are cooked, and the game
// moves on to level 5's shopping trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

#include "autoplay/Autoplay.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/UserSettings.h"
#include "game/GameApp.h"
#include "game/GlobalVariables.h"
#include "game/Plinkad.h"
#include "game/SharedStateReset.h"
#include "platform/ads/DesktopAdService.h"
#include "platform/ads/RecordingAdService.h"
#include "tests/support/DesktopAdsGame.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenRecorder.h"

using testing_support::GameHarness;

namespace {

// Every screen the game showed, in order, with the burger stage it was built for.
using Visit = testing_support::StageVisit;
struct Recorder : testing_support::LevelRecorder {
  explicit Recorder(GameHarness& h)
      : LevelRecorder(h, "BurgerViewNew", [](const testing_support::Arrival& a) {
          return Visit{a.screen, a.screen == "BurgerViewNew" ? CountBurgerView : 0};
        }) {
    beforeEachFrameOn("BurgerViewNew", [this, &h] {
      for (int j = 1; j <= 6; ++j)
        if (h.findByPicture("BMake_S4_Meat_" + std::to_string(j) + ".png")) meatOnTheBun = std::to_string(j);
    });
  }
  std::string meatOnTheBun;
};

// What the autoplay logged after "burger ": the patty and the toppings it chose.
std::vector<std::string> choices(const GameHarness& h) {
  std::vector<std::string> out;
  for (const std::string& line : h.logTexts("autoplay"))
    if (line.rfind("burger ", 0) == 0) out.push_back(line.substr(7));
  return out;
}

}  // namespace

TEST(BurgerLevel, TheAutoplayPlaysLevelFourFromTheTitleScreenThroughTheVideoToTheNextShoppingTrip) {
  GameHarness h;
  ASSERT_FALSE(eng::userSettings().getBool(levelOpenKey(4)));
  Recorder rec{h};
  autoplay::Driver driver([&] { rec.step(); });
  driver.scriptAds([](eng::RewardedVideoEvent event) { eng::RecordingAdService::fire(event); });
  autoplay::Result result = autoplay::run(driver, 4, 4, 900);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.levelsFinished, 1);

  // The level was locked and opened by watching a video for it.
  auto methods = h.adMethods();
  EXPECT_NE(std::find(methods.begin(), methods.end(), "RewardVideoAD"), methods.end());
  // The road: shopping, the loading screen, the four stages (2 -> 3 through the loading
  // screen), and level 5's supermarket.
  const std::vector<Visit> fromTheShop{{"ShopingView", 0},   {"LoadingScreen", 0},   {"BurgerViewNew", 1},
                                       {"BurgerViewNew", 2}, {"LoadingScreen", 0},   {"BurgerViewNew", 3},
                                       {"BurgerViewNew", 4}, {"ShopingView", 0}};
  auto shop = std::find(rec.visits.begin(), rec.visits.end(), Visit{"ShopingView", 0});
  ASSERT_NE(shop, rec.visits.end());
  EXPECT_EQ(std::vector<Visit>(shop, rec.visits.end()), fromTheShop);
  EXPECT_EQ(std::count(rec.visits.begin(), shop, Visit{"Level_Screen", 0}), 1);

  // What a parent would check: the burger carries the patty chosen, the game moved on to level
  // 5's shopping, level 4 is stored open, nothing the game asked for was missing.
  const std::vector<std::string> chosen = choices(h);
  ASSERT_EQ(chosen.size(), 3u);
  EXPECT_EQ(chosen[0], "patty " + std::to_string(storeCookItm));
  EXPECT_EQ(rec.meatOnTheBun, std::to_string(storeCookItm));
  EXPECT_EQ(chosen[1].rfind("vegetable ", 0), 0u);
  EXPECT_EQ(chosen[2].rfind("sauce ", 0), 0u);
  EXPECT_EQ(whichLevel, 5);
  EXPECT_EQ(CountBurgerView, 5);
  EXPECT_TRUE(rec.shoppingNextWhenTheKitchenWent);
  EXPECT_EQ(h.screen(), "ShopingView");
  EXPECT_TRUE(eng::userSettings().getBool(levelOpenKey(4)));
  EXPECT_FALSE(eng::userSettings().getBool(levelOpenKey(5)));
  EXPECT_EQ(eng::Assets::instance().missing(), std::vector<std::string>{});
  // Every picture is listed once: a second row (the pizza's and the burger's) would be ignored.
  EXPECT_EQ(eng::Assets::instance().manifestProblems(), std::vector<std::string>{});
}

// The desktop ad service, as a window shows it: a banner on top from the first kitchen on, so
// every kitchen layer is squeezed under it, and an interstitial before each level. The
// squeezed kitchen's points are no longer whole design units; a finger put where the hint hand
// points (the turner's top edge in the frying stage) must still reach what it points at.
TEST(BurgerLevel, LevelFourIsPlayedToTheEndUnderTheDesktopAdServicesBannerAndInterstitial) {
  testing_support::DesktopAdsGame game;
  float kitchenHeight = 1;  // the burger kitchen layer's vertical scale, once a banner showed
  bool interstitialShown = false;
  autoplay::Driver driver([&] {
    game.step();
    interstitialShown = interstitialShown || game.ads().screenState().interstitialSecondsLeft > 0;
    if (auto* kitchen = game.harness().findByClass("BurgerViewNew")) kitchenHeight = kitchen->scaleY();
    // The service's thread answers the level select's video request in real time.
    if (driver.screen() == "Level_Screen") std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  autoplay::Result result = autoplay::run(driver, 4, 4, 900);
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.levelsFinished, 1);
  EXPECT_FLOAT_EQ(kitchenHeight, 0.9f) << "the banner never squeezed the burger kitchen";
  EXPECT_TRUE(interstitialShown);
  EXPECT_EQ(game.ads().screenState().interstitialSecondsLeft, 0.0) << "the interstitial is still up at the end";
}
