// The sweet cake and pancake kitchens' flow, one table over both: the next button's stage
// changes and its lock, the end of a stage, the last stage, every stage's pictures, the menu's
// level select winning over a stage change; then the butter, oven and batter stages being the
// same in both kitchens in every sprite, and the pan's frying sound stopping when the child
// leaves through the menu.
#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/Sprite.h"
#include "tests/game/kitchens/pancake/PanCakeTest.h"
#include "tests/game/kitchens/sweetcake/SweetCakeTest.h"

using namespace eng;

namespace {
constexpr Vec2 kNext{1300, 200};

// One of the two kitchens.
struct CakeKitchenCase {
  const char* name;
  int* counter;  // its stage counter
  ScenePtr (*createScene)();
  int lastStage;
  std::vector<int> loadingAfter;  // the stages the next button leaves through the loading screen
  bool endsOnce;                  // a second end of a stage does nothing
};
const CakeKitchenCase kSweetCake{"SweetCake", &SCV_WhichView, &SweetCakeView::createScene, 6, {2, 5}, false};
const CakeKitchenCase kPanCake{"PanCake", &PCV_WhichView, &PanCakeView::createScene, 5, {2}, true};
const CakeKitchenCase kKitchens[] = {kSweetCake, kPanCake};

// The kitchen of a case opened straight on one stage.
struct Kitchen : testing_support::KitchenHarness<CakeKitchen> {
  Kitchen(const CakeKitchenCase& c, int stage) {
    *c.counter = stage;
    Director::instance().replaceScene(c.createScene());
    h.step();
    view = current();
  }
};

struct StageChange {
  const CakeKitchenCase* kitchen;
  int from;
};
std::vector<StageChange> everyStageChange() {
  std::vector<StageChange> all;
  for (const CakeKitchenCase& k : kKitchens)
    for (int from = 1; from < k.lastStage; ++from) all.push_back({&k, from});
  return all;
}
class NextButton : public ::testing::TestWithParam<StageChange> {};
class EachKitchen : public ::testing::TestWithParam<CakeKitchenCase> {};
std::string kitchenName(const ::testing::TestParamInfo<CakeKitchenCase>& p) { return p.param.name; }
}  // namespace

TEST_P(NextButton, LeadsToTheNextStageAfterASecondThroughTheLoadingScreenOnlyAfterTheOvenOrTheBaking) {
  const StageChange c = GetParam();
  const CakeKitchenCase& kitchen = *c.kitchen;
  const bool throughLoading =
      std::find(kitchen.loadingAfter.begin(), kitchen.loadingAfter.end(), c.from) != kitchen.loadingAfter.end();
  Kitchen k(kitchen, c.from);
  k.h.advance(2.1);
  k.view->viewComplete();
  ASSERT_TRUE(k.view->nextButton()->isVisible());
  const unsigned changes = Director::instance().sceneChanges();
  const int taps = k.played("tap button.mp3");
  k.h.tap(kNext);
  EXPECT_EQ(k.played("tap button.mp3"), taps + 1);
  k.h.advance(0.9);
  EXPECT_EQ(*kitchen.counter, c.from);
  k.h.advance(0.15);
  EXPECT_EQ(*kitchen.counter, c.from + 1);
  k.h.step();
  EXPECT_EQ(Director::instance().sceneChanges(), changes + 1);
  if (throughLoading) {
    EXPECT_TRUE(Director::instance().isInTransition());
    EXPECT_TRUE(k.h.waitForScreen("LoadingScreen", 2));
    EXPECT_EQ(RedirectView, whichLevel);
  } else {
    EXPECT_FALSE(Director::instance().isInTransition());
    ASSERT_NE(k.current(), nullptr);
    EXPECT_NE(k.current(), k.view);
    EXPECT_EQ(k.current()->stageNumber(), c.from + 1);
    EXPECT_NE(k.current()->viewRoot(), nullptr);
    EXPECT_EQ(cake_kitchen_test::progressOf(k.current()).step, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(CakeKitchens, NextButton, ::testing::ValuesIn(everyStageChange()),
                         [](const auto& p) { return std::string(p.param.kitchen->name) + "FromStage" + std::to_string(p.param.from); });

TEST_P(EachKitchen, TheNextButtonCannotBeUsedWhileTouchesAreLocked) {
  const CakeKitchenCase& c = GetParam();
  Kitchen k(c, 1);
  k.view->viewComplete();
  k.h.advance(0.5);
  ASSERT_TRUE(k.view->isTouchLocked());  // the opening's 2 s
  k.h.tap(kNext);
  k.h.advance(1.6);
  EXPECT_EQ(*c.counter, 1);
  EXPECT_EQ(k.current(), k.view);
  k.h.tap(kNext);
  k.h.advance(0.5);
  k.h.tap(kNext);  // the second it waits is locked too: one stage change only
  k.h.advance(0.6);
  EXPECT_EQ(*c.counter, 2);
  k.h.advance(1.5);
  EXPECT_EQ(*c.counter, 2);
}

TEST_P(EachKitchen, TheLastStageNeverShowsTheNextButton) {
  const CakeKitchenCase& c = GetParam();
  Kitchen k(c, c.lastStage);
  k.h.advance(1);
  k.view->viewComplete();
  EXPECT_FALSE(k.view->nextButton()->isVisible());
  k.h.tap(kNext);
  k.h.advance(1.5);
  EXPECT_EQ(*c.counter, c.lastStage);
  EXPECT_EQ(k.current(), k.view);
}

TEST_P(EachKitchen, TheEndOfAStageFiresTheFallingStarsAtTheTopCentreAndMovesPastTheLastTask) {
  const CakeKitchenCase& c = GetParam();
  Kitchen k(c, 2);
  const int step = cake_kitchen_test::progressOf(k.view).step;
  k.view->viewComplete();
  EXPECT_EQ(cake_kitchen_test::progressOf(k.view).step, step + 1);
  ASSERT_NE(k.view->hint()->finaleBurst(), nullptr);
  EXPECT_EQ(k.view->hint()->finaleBurst()->file(), "fallingstar.plist");
  EXPECT_EQ(k.view->hint()->finaleBurst()->position(), Vec2(700, 768));
  k.h.step();
  EXPECT_EQ(k.h.effectsPlayed().back(), "ending particle.mp3");
  if (!c.endsOnce) return;
  k.view->viewComplete();  // the pancake kitchen's stage ends once
  EXPECT_EQ(cake_kitchen_test::progressOf(k.view).step, step + 1);
  k.h.step();
  EXPECT_EQ(k.played("ending particle.mp3"), 1);
}

TEST_P(EachKitchen, EveryStageBuildsFromPicturesTheGameHasAndNoneBeyondTheLast) {
  const CakeKitchenCase& c = GetParam();
  for (int stage = 1; stage <= c.lastStage + 1; ++stage) {
    SCOPED_TRACE(stage);
    Kitchen k(c, stage);
    k.h.advance(2.5);
    EXPECT_EQ(k.view->stageNumber(), stage);
    EXPECT_EQ(k.view->viewRoot() != nullptr, stage <= c.lastStage);
    EXPECT_EQ(testing_support::missingFiles(), std::vector<std::string>{});
  }
}

TEST_P(EachKitchen, TheMenusLevelSelectWinsOverAStageChangeStillOnItsWay) {
  const CakeKitchenCase& c = GetParam();
  Kitchen k(c, 1);
  k.h.advance(2.1);
  k.view->viewComplete();
  k.h.tap(kNext);        // the next stage in 1 s
  k.h.tap({70, 618});    // the menu
  k.h.advance(0.25);
  k.h.tap({1300, 500});  // level select, while the stage change is still waiting
  k.h.advance(3);
  EXPECT_EQ(k.h.screen(), "Level_Screen");
  EXPECT_EQ(*c.counter, 1);  // the level select put every kitchen back to its first stage
}

INSTANTIATE_TEST_SUITE_P(CakeKitchens, EachKitchen, ::testing::ValuesIn(kKitchens), kitchenName);

namespace {
// Every sprite under the stage's root as text: picture, place, order, look and motion.
template <typename K>
std::string describeStage(const K& k) {
  std::ostringstream out;
  std::function<void(const Node*, int)> walk = [&](const Node* n, int depth) {
    auto* s = dynamic_cast<const Sprite*>(n);
    out << std::string(depth, ' ') << (s ? s->picture() : n->className()) << " at " << n->position().x << ","
        << n->position().y << " z" << n->localZOrder() << " o" << int(n->opacity()) << " s" << n->scaleX() << " r"
        << n->rotation() << (n->isVisible() ? "" : " hidden") << " a" << n->numberOfRunningActions() << "\n";
    for (auto& c : n->children()) walk(c.get(), depth + 1);
  };
  walk(k.view->viewRoot(), 0);
  const Sprite* hand = k.view->hint()->hand();
  out << "hand at " << hand->position().x << "," << hand->position().y << " o" << int(hand->opacity()) << "\n";
  return out.str();
}
}  // namespace

TEST(CakeKitchenFlow, ButterOvenAndBatterAreTheSameInBothKitchensInEverySpriteAndTiming) {
  for (int stage = 1; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    std::vector<std::string> sweet, pancake;
    for (double t : {0.1, 0.5, 1.0, 1.5, 2.2}) {
      sweet_cake_test::Kitchen k(stage);
      k.h.advance(t);
      sweet.push_back(describeStage(k));
    }
    for (double t : {0.1, 0.5, 1.0, 1.5, 2.2}) {
      pancake_test::Kitchen k(stage);
      k.h.advance(t);
      pancake.push_back(describeStage(k));
    }
    EXPECT_EQ(sweet, pancake);
  }
}

TEST(CakeKitchenFlow, LeavingThePancakeKitchenThroughTheMenuWhileThePanFriesStopsTheFryingSound) {
  pancake_test::Kitchen k(4);
  k.opened();
  k.press(pancake::FryingStage::kOilBowlHome, {{800, 330}});
  k.brushStrokes({650, 340}, 90);
  k.lift({700, 340});
  k.h.advance(1.3);
  k.dragTo(pancake::FryingStage::kBatterBowlHome, pancake::FryingStage::kPanPoint);
  k.h.advance(0.3);
  k.h.tap({841, 184});  // the stove: the looping frying sound starts
  ASSERT_EQ(k.played("SCV_fry.mp3"), 1);
  unsigned fry = 0;
  for (const auto& e : k.h.audioEvents())
    if (e.kind == "effect" && e.name == "SCV_fry.mp3") fry = e.id;
  k.h.advance(1);
  k.h.tap({70, 618});  // the menu
  k.h.advance(0.25);
  k.h.tap({1300, 500});  // the level select
  ASSERT_TRUE(k.h.waitForScreen("Level_Screen", 3));
  k.h.advance(2);
  bool stopped = false;
  for (const auto& e : k.h.audioEvents()) stopped = stopped || (e.kind == "stop" && e.id == fry) || e.kind == "stop-all";
  EXPECT_TRUE(stopped) << "the frying sound goes on looping on the level select";
}
