// Launch, the stored defaults, pause and resume, and the banner allowance.
#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/UserSettings.h"
#include "game/GameApp.h"
#include "game/GlobalVariables.h"
#include "tests/support/GameHarness.h"

using namespace eng;
using testing_support::GameHarness;

TEST(Launch, FirstRunWritesTheDefaultsAndOpensLevelsOneToThree) {
  GameHarness h;
  auto& s = userSettings();
  EXPECT_TRUE(s.getBool("isFirst"));
  // The harness has already launched the game when its constructor returns, so the defaults can be
  // read straight away. Levels 1 to 3 must be open and 4 to 7 closed.
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(s.getBool(levelOpenKey(n)), n <= 3) << "level " << n;
  EXPECT_EQ(h.screen(), "MainScreen");
}

TEST(Launch, ALaterLaunchKeepsOpenedLevelsAndReopensOneToThree) {
  GameHarness h;
  userSettings().setBool(levelOpenKey(4), true);
  userSettings().setBool(levelOpenKey(5), true);
  userSettings().setBool(levelOpenKey(2), false);  // whatever happened, 1 to 3 open again
  // The stored settings survive the relaunch. Levels 4 and 5 stay open because they were saved so,
  // 2 is opened again despite the stored false, and 6 shows that nothing further is unlocked.
  h.relaunch();
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(userSettings().getBool(levelOpenKey(n))) << "level " << n;
  EXPECT_FALSE(userSettings().getBool(levelOpenKey(6)));
}

// A window and fit mode, with the design size the game should choose for them.
struct WindowCase {
  Size window;
  FitMode fit;
  Size design;
};
class DesignSize : public ::testing::TestWithParam<WindowCase> {};
// Kept in proportion the game sees its landscape design space in every window, a portrait one
// too (fitted inside it, so nothing is off screen); only the stretched fit turns portrait.
TEST_P(DesignSize, FollowsTheFitAndTheWindowsShape) {
  GameHarness h(GetParam().window, true, GetParam().fit);
  EXPECT_EQ(Director::instance().designSize(), GetParam().design);
  EXPECT_FALSE(isIphone5);  // the fixed design size matches no phone row
}
// The square window marks the boundary: under Exact, 800x800 already counts as portrait and gives
// 768x1400, while under Keep it stays 1400x768.
INSTANTIATE_TEST_SUITE_P(Launch, DesignSize,
                         ::testing::Values(WindowCase{{1400, 768}, FitMode::Keep, {1400, 768}},
                                           WindowCase{{2340, 1080}, FitMode::Keep, {1400, 768}},
                                           WindowCase{{800, 800}, FitMode::Keep, {1400, 768}},
                                           WindowCase{{720, 1280}, FitMode::Keep, {1400, 768}},
                                           WindowCase{{1400, 768}, FitMode::Exact, {1400, 768}},
                                           WindowCase{{1920, 1080}, FitMode::Exact, {1400, 768}},
                                           WindowCase{{800, 800}, FitMode::Exact, {768, 1400}},
                                           WindowCase{{768, 1400}, FitMode::Exact, {768, 1400}}),
                         [](const auto& param) {
                           // Fit and window size together make the name unique; the size alone
                           // would not, as 800x800 and 1400x768 appear under both fits.
                           return std::string(fitModeName(param.param.fit)) + "_" +
                                  std::to_string(static_cast<int>(param.param.window.width)) + "x" +
                                  std::to_string(static_cast<int>(param.param.window.height));
                         });

TEST(Launch, SetsTheSurfaceTheFrameRateAndLoopsTheMusic) {
  GameHarness h;
  auto& d = Director::instance();
  EXPECT_EQ(d.surfaceAttributes(), (SurfaceAttributes{8, 8, 8, 8, 24, 8, 0}));
  EXPECT_DOUBLE_EQ(d.animationInterval(), 1.0 / 60);
  EXPECT_FALSE(d.isDisplayStats());
  // This has to be an assertion that stops the test, because `front()` on an empty list is
  // undefined. The music must be the first audio event of the launch.
  ASSERT_FALSE(h.audioEvents().empty());
  EXPECT_EQ(h.audioEvents().front().kind, "music");
  EXPECT_EQ(h.audioEvents().front().name, "Cooking_BG.mp3");
  EXPECT_TRUE(h.audioEvents().front().loop);
}

TEST(Lifecycle, BackgroundSilencesAndStopsForegroundRestoresMusicAtSevenTenthsEvenWhenMuted) {
  GameHarness h;
  h.advance(3.2);  // the sound button has slid in
  h.tap({452, 128});
  // Here `sound` at 1 means muted. If the tap missed the button, the volume check after the return
  // would prove nothing about the muted case, so the test stops.
  ASSERT_EQ(sound, 1);
  ASSERT_FLOAT_EQ(Audio::instance().backgroundMusicVolume(), 0);
  GameApp::instance()->applicationDidEnterBackground();
  EXPECT_FALSE(Director::instance().isAnimating());
  EXPECT_FLOAT_EQ(Audio::instance().effectsVolume(), 0);
  double before = Director::instance().time();
  // The harness tries to run a whole second, but with the director stopped its clock must not
  // move.
  h.advance(1.0);
  EXPECT_DOUBLE_EQ(Director::instance().time(), before);  // the frame loop is stopped
  GameApp::instance()->applicationWillEnterForeground();
  EXPECT_TRUE(Director::instance().isAnimating());
  // The volume goes back to 0.7 without regard to the mute chosen above. Code that relies on the
  // mute lasting through a pause would be wrong.
  EXPECT_FLOAT_EQ(Audio::instance().backgroundMusicVolume(), 0.7f);
  EXPECT_FLOAT_EQ(Audio::instance().effectsVolume(), 1.0f);
}

// The library can be initialised again in the same process (the activity is made anew): the
// earlier application object goes, and the new one is the one the engine launches.
TEST(NativeEntry, ReplacesAnEarlierApplicationObject) {
  GameHarness h;
  ASSERT_EQ(GameApp::liveCount(), 1);
  cookingNativeEntry();
  EXPECT_EQ(GameApp::liveCount(), 1) << "the earlier object was not destroyed";
  ASSERT_NE(GameApp::instance(), nullptr);
  // The reset comes first, then the window and fit, and only then the launch, because the launch
  // derives the design size from them. A portrait window with Exact gives 768x1400, which differs
  // from the usual landscape size and so shows that the new values were used.
  Director::instance().reset();
  Director::instance().setFrameSize({768, 1400});
  Director::instance().setFitMode(FitMode::Exact);
  EXPECT_TRUE(GameApp::instance()->applicationDidFinishLaunching());
  h.step();
  EXPECT_EQ(h.screen(), "MainScreen");
  EXPECT_EQ(Director::instance().designSize(), Size(768, 1400));
  // Shutdown destroys the application object and clears the instance pointer, so `instance()` must
  // not be dereferenced after this.
  cookingNativeShutdown();
  EXPECT_EQ(GameApp::liveCount(), 0);
  EXPECT_EQ(GameApp::instance(), nullptr);
}

TEST(BannerAllowance, AFreshLayerWithNoBannerIsAnchoredAtTheBottomAndKeepsItsHeight) {
  GameHarness h;
  auto layer = Layer::create();
  // The banner height arrives as text. "0" leaves the layer at full height, and "50" squeezes it
  // to 0.9 in height alone.
  h.ads().setBannerHeightText("0");
  GameApp::GetBannerHeight(layer.get());
  EXPECT_EQ(layer->anchorPoint(), Vec2(0.5f, 0));
  EXPECT_FLOAT_EQ(layer->scaleY(), 1.0f);
  h.ads().setBannerHeightText("50");
  // The second call can still act on the same layer because the first left its vertical scale at
  // 1; the next test covers a layer that is already squeezed.
  GameApp::GetBannerHeight(layer.get());
  EXPECT_FLOAT_EQ(layer->scaleY(), 0.9f);
  EXPECT_FLOAT_EQ(layer->scaleX(), 1.0f);
}

TEST(BannerAllowance, ASqueezedLayerStaysSqueezedAndOnlyLogs) {
  GameHarness h;
  auto layer = Layer::create();
  layer->setScaleY(0.9f);
  // An unusual anchor, so that a call which set the usual (0.5, 0) again would be caught.
  layer->setAnchorPoint({0.2f, 0.7f});
  h.ads().setBannerHeightText("0");
  // Cleared so that the two lines counted below come from this one call.
  Log::clear();
  GameApp::GetBannerHeight(layer.get());
  EXPECT_FLOAT_EQ(layer->scaleY(), 0.9f);
  EXPECT_EQ(layer->anchorPoint(), Vec2(0.2f, 0.7f));
  auto lines = h.logTexts("Scene_TAG");
  ASSERT_EQ(lines.size(), 2u);
  // The scale is written with six decimals and the banner height as the text it came in. The
  // comparison is exact, down to the double space in the second line.
  EXPECT_EQ(lines[0], "Scene_TAG 0.900000");
  EXPECT_EQ(lines[1], "Scene_TAG  Plinkad::getBannerHeight() 0");
}
