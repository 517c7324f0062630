// The level select as a child meets it: open levels start, locked ones offer a video, and a
// video watched to the end opens its level for good, whatever thread the reward comes from.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/Assets.h"
#include "engine/UserSettings.h"
#include "game/GlobalVariables.h"
#include "game/screens/Level_Screen.h"
#include "game/Plinkad.h"
#include "tests/support/GameHarness.h"

using namespace eng;
using testing_support::GameHarness;

namespace {
constexpr Vec2 kLevel[] = {{}, {224, 164}, {402, 366}, {222, 534}, {1052, 476}, {1118, 184}};  // 1-based
constexpr Vec2 kHome{86, 674};
constexpr Vec2 kWatch{702, 226};
constexpr Vec2 kClose{916, 600};

void fireFromAnotherThread(RewardedVideoEvent event) {
  std::thread([event] { RecordingAdService::fire(event); }).join();
}

// Opens the level select on the running game, a rewarded video loaded before or not, and
// waits until the buttons have unfolded.
Level_Screen* openLevelSelect(GameHarness& h, bool videoLoaded) {
  if (videoLoaded) RecordingAdService::fire(RewardedVideoEvent::Loaded);
  Director::instance().replaceScene(Level_Screen::createScene());
  h.step();
  auto* screen = dynamic_cast<Level_Screen*>(h.scene()->children().front().get());
  h.advance(1.4);
  return screen;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// Taps the level, then watches the video to its end, the reward arriving from another thread.
void watchVideoFor(GameHarness& h, int level) {
  h.tap(kLevel[level]);
  h.advance(0.3);
  h.tap(kWatch);
  fireFromAnotherThread(RewardedVideoEvent::Earned);
  h.advance(0.3);
}
}  // namespace

TEST(LevelSelect, BuildingHidesTheBannersAndSendsEveryKitchenToItsFirstStage) {
  GameHarness h;
  SCV_WhichView = CountPizzaView = DonutSubView = CountBurgerView = PCV_WhichView = 4;
  isShoppingView = false;
  h.ads().clearCalls();
  auto scene = Level_Screen::createScene();
  EXPECT_EQ(h.adMethods(), (std::vector<std::string>{"rectangleBannerHide", "hideBanner"}));
  for (int counter : {SCV_WhichView, CountPizzaView, DonutSubView, CountBurgerView, PCV_WhichView}) EXPECT_EQ(counter, 1);
  EXPECT_TRUE(isShoppingView);
  Director::instance().replaceScene(scene);
  h.advance(1.4);
  for (const std::string& name : Assets::instance().missing())  // sound files land later; pictures must not
    EXPECT_TRUE(name.ends_with(".mp3")) << name << " is missing";
  // Nothing is listening until a video is asked for.
  RecordingAdService::fire(RewardedVideoEvent::Earned);
  EXPECT_FALSE(isVideoWatch);
}

TEST(LevelSelect, TheButtonsDoNotOverlapAndUnfoldOneAfterAnother) {
  GameHarness h;
  Director::instance().replaceScene(Level_Screen::createScene());
  h.step();
  auto* screen = dynamic_cast<Level_Screen*>(h.scene()->children().front().get());
  h.advance(0.25);
  EXPECT_GT(screen->levelButton(1)->scaleX(), 0);
  EXPECT_LT(screen->levelButton(1)->scaleX(), 1);
  EXPECT_EQ(screen->levelButton(2)->scaleX(), 0);
  h.advance(1.1);
  std::vector<Rect> boxes{h.findByPicture("Home.png")->boundingBox()};
  for (int n = 1; n <= Level_Screen::kLevels; ++n) {
    EXPECT_FLOAT_EQ(screen->levelButton(n)->scaleX(), 1) << "level " << n;
    EXPECT_TRUE(screen->levelButton(n)->boundingBox().containsPoint(kLevel[n]));
    boxes.push_back(screen->levelButton(n)->boundingBox());
  }
  for (size_t a = 0; a < boxes.size(); ++a)
    for (size_t b = a + 1; b < boxes.size(); ++b) EXPECT_FALSE(boxes[a].intersectsRect(boxes[b])) << a << " and " << b;
  // The idle ripple: level 1 dips first, level 5 a couple of seconds later.
  h.advance(0.6);
  EXPECT_LT(screen->levelButton(1)->scaleX(), 0.9f);
  EXPECT_FLOAT_EQ(screen->levelButton(5)->scaleX(), 1);
}

struct TapCase {
  bool videoLoaded;
  int level;
  bool locked;
};
class LevelTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(LevelTap, AnOpenLevelStartsAndALockedOneOffersAVideo) {
  const TapCase c = GetParam();
  GameHarness h;
  Level_Screen* screen = openLevelSelect(h, c.videoLoaded);
  for (int n = 1; n <= Level_Screen::kLevels; ++n)
    EXPECT_EQ(screen->isLocked(n), c.videoLoaded && n >= 4) << "badge of level " << n;
  h.ads().clearCalls();
  const unsigned changes = Director::instance().sceneChanges();
  h.tap(kLevel[c.level]);
  if (c.locked) {
    h.advance(0.3);
    EXPECT_TRUE(screen->isPopupOpen());
    EXPECT_EQ(screen->chosenLevel(), c.level);
    EXPECT_EQ(h.effectsPlayed().back(), "tap button.mp3");
    h.advance(1.5);
    EXPECT_EQ(h.screen(), "Level_Screen");
    EXPECT_EQ(Director::instance().sceneChanges(), changes);
    EXPECT_EQ(whichLevel, StartingValue::whichLevel);
    return;
  }
  EXPECT_EQ(whichLevel, c.level);
  EXPECT_EQ(h.effectsPlayed().back(), "tool_particle.mp3");
  EXPECT_FALSE(screen->isPopupOpen());
  h.advance(0.85);
  EXPECT_FALSE(Director::instance().isInTransition());  // the burst plays for a second first
  h.advance(0.2);
  ASSERT_TRUE(Director::instance().isInTransition());
  EXPECT_EQ(Director::instance().transitionState().kind, TransitionKind::FadeTowardsTopRight);
  auto calls = h.adMethods();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
            (std::vector<std::string>{"rectangleBannerHide", "bannerAdTop", "interstitialAd"}));
  EXPECT_TRUE(h.waitForScreen("ShopingView", 1.2));
  EXPECT_EQ(Director::instance().sceneChanges(), changes + 1);
}

INSTANTIATE_TEST_SUITE_P(LevelSelect, LevelTap,
                         ::testing::Values(TapCase{true, 1, false}, TapCase{true, 2, false}, TapCase{true, 3, false},
                                           TapCase{true, 4, true}, TapCase{true, 5, true}, TapCase{false, 4, false},
                                           TapCase{false, 5, false}),
                         [](const auto& param) {
                           return std::string(param.param.videoLoaded ? "VideoLoaded" : "NoVideo") + "_Level" +
                                  std::to_string(param.param.level);
                         });

TEST(LevelSelect, VideosWatchedForFourThenFiveOpenBothForGood) {
  GameHarness h;
  Level_Screen* screen = openLevelSelect(h, true);
  h.tap(kLevel[4]);
  h.advance(0.3);
  h.ads().clearCalls();
  h.tap(kWatch);
  EXPECT_EQ(h.adMethods(), std::vector<std::string>{"RewardVideoAD"});
  EXPECT_TRUE(screen->isPopupOpen());  // the offer stays up while the video plays
  fireFromAnotherThread(RewardedVideoEvent::Earned);
  h.advance(0.3);
  EXPECT_FALSE(screen->isPopupOpen());
  EXPECT_FALSE(screen->isLocked(4));
  EXPECT_TRUE(userSettings().getBool(levelOpenKey(4)));
  EXPECT_FALSE(isVideoWatch);
  EXPECT_TRUE(screen->isLocked(5));

  watchVideoFor(h, 5);
  EXPECT_FALSE(screen->isLocked(5));
  EXPECT_FALSE(screen->isLocked(4));
  EXPECT_TRUE(userSettings().getBool(levelOpenKey(5)));

  h.relaunch();
  screen = openLevelSelect(h, true);
  for (int n = 1; n <= Level_Screen::kLevels; ++n) EXPECT_FALSE(screen->isLocked(n)) << "level " << n;
  h.tap(kLevel[5]);
  EXPECT_EQ(whichLevel, 5);
  EXPECT_TRUE(h.waitForScreen("ShopingView", 2.5));
}

TEST(LevelSelect, ClosingThePopupWithoutAVideoLeavesTheLevelLocked) {
  GameHarness h;
  Level_Screen* screen = openLevelSelect(h, true);
  h.tap(kLevel[4]);
  h.advance(0.3);
  h.tap(kWatch);  // the video starts but is not watched to the end
  h.advance(0.1);
  h.tap(kClose);
  h.advance(0.3);
  EXPECT_FALSE(screen->isPopupOpen());
  EXPECT_EQ(h.findByPicture("VideoPopup.png")->parent()->scale(), 0);
  h.advance(1.0);
  EXPECT_TRUE(screen->isLocked(4));
  EXPECT_FALSE(userSettings().getBool(levelOpenKey(4)));
  // Still locked: another tap offers the video again instead of starting the level.
  h.tap(kLevel[4]);
  h.advance(0.3);
  EXPECT_TRUE(screen->isPopupOpen());
  EXPECT_EQ(h.screen(), "Level_Screen");
}

TEST(LevelSelect, WhileThePopupIsOpenLevelAndHomeTapsDoNothingButBackLeaves) {
  GameHarness h;
  Level_Screen* screen = openLevelSelect(h, true);
  h.tap(kLevel[5]);
  h.advance(0.3);
  ASSERT_TRUE(screen->isPopupOpen());
  const unsigned changes = Director::instance().sceneChanges();
  for (int n = 1; n <= Level_Screen::kLevels; ++n) h.tap(kLevel[n]);
  h.tap(kHome);
  h.advance(1.5);
  EXPECT_EQ(h.screen(), "Level_Screen");
  EXPECT_EQ(Director::instance().sceneChanges(), changes);
  EXPECT_EQ(whichLevel, StartingValue::whichLevel);
  EXPECT_EQ(screen->chosenLevel(), 5);
  EXPECT_FALSE(contains(h.effectsPlayed(), "tool_particle.mp3"));

  h.back();
  h.step();
  ASSERT_TRUE(Director::instance().isInTransition());
  EXPECT_EQ(Director::instance().transitionState().kind, TransitionKind::TurnOffTiles);
  EXPECT_TRUE(h.waitForScreen("MainScreen", 1.2));
}

TEST(LevelSelect, AnOpenLevelTappedTwiceQuicklyStartsOneTransition) {
  GameHarness h;
  openLevelSelect(h, true);
  const unsigned changes = Director::instance().sceneChanges();
  h.ads().clearCalls();
  h.tap(kLevel[2]);
  h.tap(kLevel[2]);
  h.tap(kLevel[1]);
  h.back();
  EXPECT_EQ(whichLevel, 2);
  ASSERT_TRUE(h.waitForScreen("ShopingView", 2.5));
  h.advance(1.0);
  EXPECT_EQ(Director::instance().sceneChanges(), changes + 1);
  auto calls = h.adMethods();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "interstitialAd"), 1);
}

TEST(LevelSelect, HomeLeavesAfterASecondAndTheFirstWayOutWins) {
  GameHarness h;
  openLevelSelect(h, true);
  const unsigned changes = Director::instance().sceneChanges();
  h.tap(kHome);
  EXPECT_EQ(h.effectsPlayed().back(), "tap button.mp3");
  h.tap(kLevel[1]);  // too late: the screen is already on its way home
  h.back();
  h.advance(0.8);
  EXPECT_FALSE(Director::instance().isInTransition());
  h.advance(0.25);
  ASSERT_TRUE(Director::instance().isInTransition());
  EXPECT_EQ(Director::instance().transitionState().kind, TransitionKind::ProgressInOut);
  EXPECT_TRUE(h.waitForScreen("MainScreen", 1.2));
  h.advance(1.0);
  EXPECT_EQ(Director::instance().sceneChanges(), changes + 1);
  EXPECT_EQ(whichLevel, StartingValue::whichLevel);
}

// A reward with no level chosen on the screen opens nothing and is dropped: it must not open
// the next locked level tapped without a video being watched for it.
TEST(LevelSelect, ARewardWithNoLevelChosenOpensNothingAndIsDropped) {
  GameHarness h;
  isVideoWatch = true;  // left over from a screen that was left before its poll saw it
  Level_Screen* screen = openLevelSelect(h, true);
  EXPECT_FALSE(isVideoWatch);
  Plinkad::setPlinkadRewardListener(screen);  // and one that arrives here, from another thread
  fireFromAnotherThread(RewardedVideoEvent::Earned);
  h.advance(0.3);
  EXPECT_FALSE(isVideoWatch);
  EXPECT_EQ(screen->chosenLevel(), 0);
  for (int n : {4, 5}) {
    h.tap(kLevel[n]);
    h.advance(0.5);
    EXPECT_TRUE(screen->isPopupOpen());
    EXPECT_TRUE(screen->isLocked(n));
    EXPECT_FALSE(userSettings().getBool(levelOpenKey(n)));
    h.tap(kClose);
    h.advance(0.3);
  }
}

// A video asked for and then the screen left (home, back, or a scene that leaves the listener
// alone): the reward that arrives afterwards from the ad service's thread reaches nobody.
TEST(LevelSelectThreads, ARewardAfterTheScreenWasLeftChangesNothing) {
  enum class Way { Back, Home, BareScene };
  for (Way way : {Way::Back, Way::Home, Way::BareScene}) {
    SCOPED_TRACE(static_cast<int>(way));
    GameHarness h;
    openLevelSelect(h, true);
    std::weak_ptr<Node> alive = h.scene()->children().front();
    h.tap(kLevel[4]);
    h.advance(0.3);
    h.tap(kWatch);
    switch (way) {
      case Way::Back: h.back(); break;
      case Way::Home:
        h.tap(kClose);  // the video is still playing
        h.advance(0.3);
        h.tap(kHome);
        break;
      case Way::BareScene: Director::instance().replaceScene(Scene::create()); break;
    }
    h.advance(2.5);
    ASSERT_TRUE(alive.expired());
    fireFromAnotherThread(RewardedVideoEvent::Earned);
    h.advance(0.3);
    EXPECT_FALSE(isVideoWatch);
    EXPECT_FALSE(userSettings().getBool(levelOpenKey(4)));
  }
}

// Screens destroyed while the ad service's thread keeps delivering rewards: the destructor
// waits for a callback in flight, and none starts afterwards (the sanitizers watch for a use
// of a freed or half-destroyed screen).
TEST(LevelSelectThreads, ScreensDestroyedWhileRewardsArriveFromAnotherThread) {
  GameHarness h;
  std::atomic<bool> stop{false};
  std::atomic<int> fired{0};
  std::thread adService([&] {
    while (!stop) {
      RecordingAdService::fire(RewardedVideoEvent::Earned);
      ++fired;
    }
  });
  for (int i = 0; i < 40; ++i) {
    auto scene = Level_Screen::createScene();
    Plinkad::setPlinkadRewardListener(dynamic_cast<Level_Screen*>(scene->children().front().get()));
    while (fired < i * 5) std::this_thread::yield();
    scene.reset();
  }
  stop = true;
  adService.join();
  isVideoWatch = false;
  fireFromAnotherThread(RewardedVideoEvent::Earned);
  EXPECT_FALSE(isVideoWatch);
}
