// The loading screen: 5 s of filling bar, then exactly one route.
#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "game/GlobalVariables.h"
#include "game/screens/LoadingScreen.h"
#include "tests/support/GameHarness.h"

using namespace eng;
using testing_support::GameHarness;

namespace {
// The ad record is cleared before the scene is built, because building a LoadingScreen already
// makes ad calls and the caller may want to see them. The step lets the replacement take effect,
// so that h.scene() is the loading scene, whose first child is the layer returned.
LoadingScreen* openLoading(GameHarness& h, int target) {
  h.ads().clearCalls();
  Director::instance().replaceScene(LoadingScreen::createScene(target));
  h.step();
  return dynamic_cast<LoadingScreen*>(h.scene()->children().front().get());
}
}  // namespace

TEST(Loading, ShowsItsAdsWhenBuilt) {
  GameHarness h;
  h.ads().clearCalls();
  auto scene = LoadingScreen::createScene(1);
  EXPECT_EQ(h.adMethods(), (std::vector<std::string>{"interstitialAd", "hideBanner", "showRectangleBanner"}));
  // The last recorded call is showRectangleBanner, as the order just checked shows, so the 4 is
  // that call's argument.
  EXPECT_EQ(h.ads().calls().back().arg, 4);
}

TEST(Loading, LabelCountsFromZeroToOneHundred) {
  GameHarness h;
  auto scene = LoadingScreen::createScene(1);
  auto* layer = dynamic_cast<LoadingScreen*>(scene->children().front().get());
  EXPECT_EQ(layer->percentLabel()->string(), "0%");  // before the first frame
  Director::instance().replaceScene(scene);
  h.step();
  // 1.85 s of the 5 s is 37 %; the tolerance of 1 allows for whole frames. The label is then
  // compared with the bar's own rounded value, so both are read from the same frame.
  h.advance(1.85);
  EXPECT_NEAR(layer->progressBar()->percentage(), 37, 1);
  EXPECT_EQ(layer->percentLabel()->string(), std::to_string(std::lround(layer->progressBar()->percentage())) + "%");
  h.advance(3.2);  // full at 5 s; the label's last update shows it
  EXPECT_EQ(layer->percentLabel()->string(), "100%");
}

struct RouteCase {
  int target;
  const char* screen;
};
class Routes : public ::testing::TestWithParam<RouteCase> {};
// The key is pressed at 0 s and 1 s. At 4.8 s the screen must still be there, and at 5.1 s the
// route must have been taken. Six more seconds leave time for a wrongly repeated route to show up
// in the count.
TEST_P(Routes, AfterFiveSecondsOnceEvenWithTheBackKeyPressed) {
  GameHarness h;
  openLoading(h, GetParam().target);
  EXPECT_EQ(RedirectView, GetParam().target);
  // Read after the loading screen is in place, so the one change expected below is the route out.
  unsigned changes = Director::instance().sceneChanges();
  h.back();
  h.advance(1.0);
  h.back();
  h.advance(3.8);
  EXPECT_EQ(h.screen(), "LoadingScreen");
  h.advance(0.3);
  EXPECT_EQ(h.screen(), GetParam().screen);
  h.advance(6.0);
  EXPECT_EQ(Director::instance().sceneChanges(), changes + 1);
  EXPECT_FALSE(Director::instance().hasEnded());
  auto calls = h.adMethods();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "rectangleBannerHide"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "bannerAdTop"), calls.end());
}
// The screen name doubles as the test's name, so it has to be unique in the list and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Loading, Routes,
                         ::testing::Values(RouteCase{0, "Level_Screen"}, RouteCase{1, "SweetCakeView"},
                                           RouteCase{2, "PizzaView"}, RouteCase{3, "DonutView"},
                                           RouteCase{4, "BurgerViewNew"}, RouteCase{5, "PanCakeView"}),
                         [](const auto& param) { return std::string(param.param.screen); });
