// The frame every kitchen and the supermarket share, and the completion panel's menu on it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/UserSettings.h"
#include "game/kitchens/burger/BurgerViewNew.h"
#include "game/kitchen/DishFinale.h"
#include "game/kitchens/donut/DonutView.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/pancake/PanCakeView.h"
#include "game/kitchens/pizza/PizzaView.h"
#include "game/screens/SettingPanel.h"
#include "game/shop/ShopingView.h"
#include "game/kitchens/sweetcake/SweetCakeView.h"
#include "tests/game/screens/ParentalGateSupport.h"
#include "tests/support/GameHarness.h"

using namespace eng;
using testing_support::GameHarness;

namespace {
// Puts five kitchens and the supermarket through the same checks by way of their common
// KitchenFrame base, then follows the panel's hand-over, the dish's finale and the way through the
// loading screen. The tests act through touches, the back key and advanced time, and read back ad
// calls, sounds and the screen's name. The last part swaps in kitchens that log their touches, to
// see what a lock lets through. whichLevel and the stage counters are globals that outlive a
// screen, so several tests set them first.
struct ScreenCase {
  const char* name;
  std::function<ScenePtr()> make;
  int hintZ, panelZ;
  // Used both as the expected button positions and as the points to tap, so a moved button fails
  // the layout test and the tap tests alike.
  Vec2 menuAt, nextAt;
  // Before any dish is done. The kitchens keep the panel's next button hidden until
  // handOverToPanel shows it.
  bool nextVisible;
};

// The order matters: HandOverCase and the CompletionPanel tests pick rows by index. Each row holds
// a function rather than a scene, because this table is filled before main runs and a scene may
// only be made once a test has its harness.
const ScreenCase kScreens[] = {
    {"BurgerViewNew", [] { return BurgerViewNew::createScene(); }, 100, 100, {70, 618}, {1330, 618}, false},
    {"PizzaView", [] { return PizzaView::createScene(); }, 100, 100, {70, 618}, {1330, 618}, false},
    {"DonutView", [] { return DonutView::createScene(); }, 100, 100, {70, 618}, {90, 468}, false},
    {"PanCakeView", [] { return PanCakeView::createScene(); }, 10, 50, {70, 618}, {90, 468}, false},
    {"SweetCakeView", [] { return SweetCakeView::createScene(); }, 10, 50, {70, 618}, {90, 468}, false},
    {"ShopingView", [] { return ShopingView::createScene(); }, 10, 50, {1310, 618}, {1330, 468}, true},
};

struct OnScreen {
  GameHarness h;
  KitchenFrame* frame = nullptr;
  explicit OnScreen(const ScreenCase& c) {
    Director::instance().replaceScene(c.make());
    h.step();
    frame = dynamic_cast<KitchenFrame*>(h.scene()->children().front().get());
    // Drops the ad calls made while the screen was built, so that the tests can compare whole
    // lists.
    h.ads().clearCalls();
  }
  SettingPanel* panel() const { return frame->panel(); }
};

class EveryScreen : public ::testing::TestWithParam<ScreenCase> {};
}  // namespace

TEST_P(EveryScreen, HasItsOverlayAndPanelWhereItsFrameSays) {
  OnScreen s(GetParam());
  ASSERT_NE(s.frame, nullptr);
  EXPECT_EQ(s.h.screen(), GetParam().name);
  EXPECT_EQ(s.frame->hint()->localZOrder(), GetParam().hintZ);
  EXPECT_EQ(s.panel()->localZOrder(), GetParam().panelZ);
  EXPECT_EQ(s.panel()->menuButton()->position(), GetParam().menuAt);
  EXPECT_EQ(s.panel()->nextButton()->position(), GetParam().nextAt);
  EXPECT_EQ(s.panel()->nextButton()->isVisible(), GetParam().nextVisible);
}

TEST_P(EveryScreen, MenuHidesTheBannerAndShowsTheRectangleAndClosingBringsTheBannerBack) {
  OnScreen s(GetParam());
  s.h.tap(GetParam().menuAt);
  EXPECT_TRUE(s.panel()->isMenuOpen());
  // The whole list is compared, so the order counts and an extra ad call fails too.
  EXPECT_EQ(s.h.adMethods(), (std::vector<std::string>{"hideBanner", "showRectangleBanner"}));
  s.h.advance(0.3);
  EXPECT_FLOAT_EQ(s.panel()->popup()->scale(), 1.0f);
  s.h.ads().clearCalls();
  s.h.tap({1300, 350});  // close
  EXPECT_FALSE(s.panel()->isMenuOpen());
  EXPECT_EQ(s.h.adMethods(), (std::vector<std::string>{"bannerAdTop", "rectangleBannerHide"}));
  s.h.advance(0.3);
  EXPECT_NEAR(s.panel()->popup()->scale(), 0.0f, 1e-4);
}

TEST_P(EveryScreen, TheBackKeyOnlyOpensAndClosesTheMenu) {
  OnScreen s(GetParam());
  unsigned changes = Director::instance().sceneChanges();
  // Even presses (0 and 2) open the menu and odd ones (1 and 3) close it, so the loop ends with it
  // closed. The wait lets the popup finish growing or shrinking between presses.
  for (int i = 0; i < 4; ++i) {
    s.h.back();
    s.h.advance(0.3);
    EXPECT_EQ(s.panel()->isMenuOpen(), i % 2 == 0);
  }
  EXPECT_EQ(Director::instance().sceneChanges(), changes);
  EXPECT_FALSE(Director::instance().hasEnded());
  EXPECT_EQ(s.h.screen(), GetParam().name);
}

TEST_P(EveryScreen, WhileTheMenuIsOpenTheScreenBelowGetsNoTouch) {
  OnScreen s(GetParam());
  int below = 0;
  auto probe = std::make_shared<TouchListener>();
  probe->onBegan = [&](const Touch&) {
    ++below;
    return true;
  };
  s.frame->background()->addTouchListener(probe);
  s.h.tap({700, 100});
  // Shows that the probe does get touches at this point; without it, the unchanged count under the
  // open menu would prove nothing.
  EXPECT_EQ(below, 1);
  s.h.back();
  s.h.advance(0.3);
  s.h.tap({700, 100});
  EXPECT_EQ(below, 1);
}

TEST_P(EveryScreen, TheBannerAllowanceSqueezesWithinASecondOfABanner) {
  OnScreen s(GetParam());
  EXPECT_FLOAT_EQ(s.frame->scaleY(), 1.0f);
  s.h.ads().setBannerHeightText("50");
  // Just over a second, as the frame may take up to a second to notice the new banner height.
  s.h.advance(1.05);
  EXPECT_FLOAT_EQ(s.frame->scaleY(), 0.9f);
  // With the anchor's y at 0, that edge of the frame stays put and the squeeze to 0.9 clears room
  // at the opposite one.
  EXPECT_EQ(s.frame->anchorPoint(), Vec2(0.5f, 0));
}

TEST_P(EveryScreen, TheMenusLevelSelectButtonLeavesThroughAFade) {
  OnScreen s(GetParam());
  s.h.back();
  s.h.advance(0.3);
  s.h.ads().clearCalls();
  s.h.tap({1300, 500});
  auto calls = s.h.adMethods();  // then the level select's own calls as it is built
  // The minimum keeps a list shorter than three as it is; a plain resize to 3 would pad it with
  // empty names.
  calls.resize(std::min<size_t>(calls.size(), 3));
  EXPECT_EQ(calls, (std::vector<std::string>{"rectangleBannerHide", "hideBanner", "interstitialAd"}));
  EXPECT_TRUE(s.h.waitForScreen("Level_Screen", 2));
}

TEST_P(EveryScreen, TheMoreGamesButtonAsksForTheMoreGamesPageOnceAGrownUpPassesTheGate) {
  OnScreen s(GetParam());
  s.h.back();
  s.h.advance(0.3);
  s.h.ads().clearCalls();
  s.h.tap({1300, 200});
  EXPECT_EQ(s.h.adMethods(), std::vector<std::string>{}) << "a link out opened without the gate";
  ASSERT_TRUE(answerGate(s.h));
  // The list was not cleared after the gate appeared, so this also shows that the gate itself made
  // no ad call.
  EXPECT_EQ(s.h.adMethods(), std::vector<std::string>{"moreApps"});
  EXPECT_EQ(s.h.screen(), GetParam().name);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Frame, EveryScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CompletionPanel, ASecondTapOnNextWithinThreeTenthsDoesNothing) {
  OnScreen s(kScreens[5]);  // the supermarket's next button is visible from the start
  whichLevel = 2;
  unsigned changes = Director::instance().sceneChanges();
  s.h.tap({1330, 468});
  s.h.tap({1330, 468});
  EXPECT_TRUE(s.h.waitForScreen("LoadingScreen", 2));
  // Read while the loading screen is up, before it moves on with a scene change of its own. A
  // second tap that counted would have made this changes + 2.
  EXPECT_EQ(Director::instance().sceneChanges(), changes + 1);
  EXPECT_TRUE(s.h.waitForScreen("PizzaView", 7));
}

TEST(CompletionPanel, AfterTheLastLevelNextLeadsThroughLoadingToTheLevelSelect) {
  OnScreen s(kScreens[3]);  // pancake kitchen
  s.frame->handOverToPanel();
  // Level 5 is the last, so the count goes back to 0 instead of 6, and with 0 the loading screen
  // leads to the level select rather than a kitchen.
  EXPECT_EQ(whichLevel, 0);
  EXPECT_FALSE(isShoppingView);
  EXPECT_TRUE(userSettings().getBool(levelOpenKey(5)));
  s.h.advance(0.5);
  s.h.tap({90, 468});
  EXPECT_TRUE(s.h.waitForScreen("LoadingScreen", 2));
  EXPECT_TRUE(s.h.waitForScreen("Level_Screen", 7));
}

struct HandOverCase {
  // Row in kScreens; it also gives the test its name.
  int index;
  int levelBefore;
  int levelAfter;
  bool shopping;
  // The level whose open key must be set after the hand-over. With 0 the settings are not looked
  // at.
  int storedLevel;  // 0: none
  const char* dish;  // the finale's dish picture
  const char* line;  // the finale's spoken line
};
class HandOver : public ::testing::TestWithParam<HandOverCase> {};
TEST_P(HandOver, MovesTheSharedStateOnAndPulsesThePanelsNextButton) {
  const auto& c = GetParam();
  OnScreen s(kScreens[c.index]);
  // Set once the screen is up, right before the hand-over, so nothing done while building the
  // screen can change the starting level.
  whichLevel = c.levelBefore;
  s.frame->handOverToPanel();
  EXPECT_EQ(whichLevel, c.levelAfter);
  EXPECT_EQ(isShoppingView, c.shopping);
  if (c.storedLevel) {
    EXPECT_TRUE(userSettings().getBool(levelOpenKey(c.storedLevel)));
  }
  EXPECT_TRUE(s.panel()->nextButton()->isVisible());
  EXPECT_TRUE(s.panel()->nextButton()->isRunningAction());
  s.h.advance(0.2);
  EXPECT_NEAR(s.panel()->nextButton()->scale(), 0.85f, 1e-3);
  auto played = s.h.effectsPlayed();
  // This is the sound of the hint layer's finale burst, so it shows that the hand-over set off
  // that burst.
  EXPECT_NE(std::find(played.begin(), played.end(), "ending particle.mp3"), played.end());
}

// The dish's finale: the dish big, the chef, the cheer and the dish's line, under the panel, whose
// buttons stay where the frame put them and answer; it stores nothing and goes by itself.
TEST_P(HandOver, ShowsTheDishsFinaleUnderThePanelAndLetsItGoByItself) {
  const auto& c = GetParam();
  OnScreen s(kScreens[c.index]);
  // Taken before the hand-over, to be compared once the finale is on screen.
  const Vec2 menuAt = s.panel()->menuButton()->position(), nextAt = s.panel()->nextButton()->position();
  s.frame->handOverToPanel();
  auto* finale = dynamic_cast<DishFinale*>(s.h.findByClass("DishFinale"));
  ASSERT_NE(finale, nullptr);
  EXPECT_EQ(finale->parent(), s.frame);
  EXPECT_LT(finale->localZOrder(), s.panel()->localZOrder());
  EXPECT_EQ(finale->dish()->picture(), c.dish);
  EXPECT_EQ(finale->chef()->picture(), DishFinale::kChef);
  s.h.advance(DishFinale::kLineDelay + 0.1f);
  auto played = s.h.effectsPlayed();
  auto cheer = std::find(played.begin(), played.end(), DishFinale::kCheer);
  auto line = std::find(played.begin(), played.end(), c.line);
  ASSERT_NE(cheer, played.end());
  ASSERT_NE(line, played.end());
  // Compares places in the list of played sounds: the cheer has to come before the dish's line.
  EXPECT_LT(cheer - played.begin(), line - played.begin());
  EXPECT_GT(finale->dish()->scale(), 0.9f);
  EXPECT_EQ(s.panel()->menuButton()->position(), menuAt);
  EXPECT_EQ(s.panel()->nextButton()->position(), nextAt);
  EXPECT_TRUE(s.panel()->nextButton()->isVisible());
  s.h.advance(DishFinale::kShowSeconds + DishFinale::kFadeSeconds);
  // The finale is still read through its raw pointer here, so one that is over has to stay a child
  // of the frame, hidden but not removed.
  EXPECT_TRUE(finale->isOver());
  EXPECT_FALSE(finale->isVisible());
}
// Read by levelBefore, the rows form the chain cake 1, pizza 2, donut 3, burger 4, pancake 5, then
// 0. Each but the last leads to the supermarket.
INSTANTIATE_TEST_SUITE_P(Frame, HandOver,
                         ::testing::Values(HandOverCase{0, 4, 5, true, 4, "Finale_Burger.png", "yummy_burger.mp3"},
                                           HandOverCase{1, 2, 3, true, 0, "Finale_Pizza.png", "yummy_pizza.mp3"},
                                           HandOverCase{2, 3, 4, true, 0, "Finale_Donut.png", "yummy_donuts.mp3"},
                                           HandOverCase{3, 5, 0, false, 5, "Finale_Pancake.png", "yummy_pancakes.mp3"},
                                           HandOverCase{4, 1, 2, true, 0, "Finale_Cake.png", "yummy_cake.mp3"}),
                         [](const auto& param) { return std::string(kScreens[param.param.index].name); });

TEST(Supermarket, NextLeadsToTheLoadingScreenAndTheChosenKitchen) {
  GameHarness h;
  whichLevel = 1;
  // Set to true beforehand so that the check after the step shows the supermarket clearing it.
  isShoppingView = true;
  Director::instance().replaceScene(ShopingView::createScene());
  h.step();
  EXPECT_FALSE(isShoppingView);
  h.tap({1330, 468});
  EXPECT_TRUE(h.waitForScreen("LoadingScreen", 2));
  EXPECT_TRUE(h.waitForScreen("SweetCakeView", 7));
}

// Kitchens that record which touch events reach their stage code.
namespace {
template <typename Kitchen>
struct Probe : Kitchen {
  // Borrowed, not owned: the string has to live for as long as touches can reach this kitchen.
  std::string* log;
  explicit Probe(std::string* l) : log(l) {}
  // None of the three calls the kitchen's own handler, so a touch that gets past the frame's locks
  // is logged and does nothing else.
  void touchBegan(Vec2) override { *log += "b"; }
  void touchMoved(Vec2) override { *log += "m"; }
  void touchEnded(Vec2) override { *log += "e"; }
};
// Stage counters past every kitchen's last stage: the frame alone, with no stage's own locks.
void frameOnly() { SCV_WhichView = PCV_WhichView = CountPizzaView = CountBurgerView = DonutSubView = 99; }

// The kitchen with nothing of a stage, running, its touch events logged into `log`.
template <typename Kitchen>
std::shared_ptr<Probe<Kitchen>> runProbe(GameHarness& h, std::string* log) {
  // Has to come before the layer is made and initialised, or a stage would be built from the old
  // counter.
  frameOnly();
  auto scene = Scene::create();
  auto layer = std::make_shared<Probe<Kitchen>>(log);
  // The kitchen's own createScene would make the plain kitchen, so the probe is built, initialised
  // and added to a scene by hand.
  layer->init();
  scene->addChild(layer);
  Director::instance().replaceScene(scene);
  h.step();
  return layer;
}

template <typename Kitchen>
std::string eventsWhileBusy(GameHarness& h) {
  // Gives what got through during the lock, a bar, then what got through after it. For example,
  // "me|be" means that the begin was held back but the move and the end arrived, and that a later
  // tap came through whole. That tap has no move, hence no m.
  std::string log;
  auto layer = runProbe<Kitchen>(h, &log);
  layer->lockTouches(1.0f);
  h.touchDown({500, 500});
  h.touchMove({510, 500});
  h.touchUp({510, 500});
  h.step();
  std::string busy = log;
  h.advance(1.1);
  // Cleared so that the second half holds only the tap made after the one-second lock ran out.
  log.clear();
  h.tap({500, 500});
  return busy + "|" + log;
}
}  // namespace

TEST(InputLock, BusyBackgroundBlocksOnlyTheBeginInFrameBKitchens) {
  GameHarness h;
  EXPECT_EQ(eventsWhileBusy<SweetCakeView>(h), "me|be");
  EXPECT_EQ(eventsWhileBusy<PanCakeView>(h), "me|be");
}

TEST(InputLock, BusyBackgroundBlocksEveryEventInThePizzaAndBurgerKitchens) {
  GameHarness h;
  EXPECT_EQ(eventsWhileBusy<PizzaView>(h), "|be");
  EXPECT_EQ(eventsWhileBusy<BurgerViewNew>(h), "|be");
}

TEST(InputLock, TheDonutKitchenSwitchesInputOffAndOnAgain) {
  GameHarness h;
  EXPECT_EQ(eventsWhileBusy<DonutView>(h), "|be");
  // The dispatcher belongs to the Director and not to this kitchen, so input left switched off
  // would silence the next screen as well.
  EXPECT_TRUE(Director::instance().dispatcher().isEnabled());
}

TEST(StageCounter, PastTheLastStageAFrameBKitchenShowsOnlyTheFrame) {
  GameHarness h;
  // Set before the scene is made, since the kitchen picks its stage from this counter while it is
  // being built.
  SCV_WhichView = 9;
  Director::instance().replaceScene(SweetCakeView::createScene());
  h.step();
  auto* frame = dynamic_cast<KitchenFrame*>(h.scene()->children().front().get());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->viewRoot(), nullptr);
  EXPECT_EQ(frame->dragItem(), nullptr);  // no stage: no proxy, and no handle to a freed one
  EXPECT_FALSE(frame->nextButton()->isVisible());
  // Overlay, panel, background, next button and banner carrier: nothing of a stage.
  EXPECT_EQ(frame->children().size(), 5u);
}

TEST(InputLock, ACancelledTouchEndsLikeARelease) {
  GameHarness h;
  std::string log;
  runProbe<SweetCakeView>(h, &log);
  h.touchDown({500, 500});
  h.touchMove({520, 500});
  h.touchCancel({520, 500});
  h.step();
  // The cancel arrives as an ordinary end, so a stage that lets go of a dragged thing in
  // touchEnded also does so when the touch is taken away.
  EXPECT_EQ(log, "bme");
}
