// The pizza kitchen's stage flow: the next button and how each stage leads to the next.
#include <gtest/gtest.h>

#include "tests/game/kitchens/pizza/PizzaViewTestSupport.h"

using namespace eng;
using pizza_test::PizzaKitchen;

namespace {
constexpr Vec2 kNext{1316, 100};
}  // namespace

// A tap on the button's place at opacity 0 must leave no trace: no stage step, no scene change, no
// tap sound and no touch lock.
TEST(PizzaFlow, TheNextButtonCannotBeTappedWhileItIsInvisible) {
  PizzaKitchen k;
  EXPECT_EQ(k.view->nextButton()->opacity(), 0);
  // Taken as a baseline, since building the kitchen may already have changed scenes; only the
  // difference counts.
  unsigned changes = Director::instance().sceneChanges();
  k.h.tap(kNext);
  k.h.advance(1);
  EXPECT_EQ(CountPizzaView, 1);
  EXPECT_EQ(Director::instance().sceneChanges(), changes);
  EXPECT_EQ(k.played("tap button.mp3"), 0);
  EXPECT_FALSE(k.view->isTouchLocked());
}

TEST(PizzaFlow, ATapOnTheNextButtonBlocksInputUntilTheStageHasMovedOnAndItVanishes) {
  PizzaKitchen k;
  Sprite* next = k.view->nextButton();
  // Setting the opacity by hand makes the button tappable without playing the stage through.
  next->setOpacity(PizzaView::kReady);
  unsigned changes = Director::instance().sceneChanges();
  k.h.tap(kNext);
  EXPECT_EQ(k.played("tap button.mp3"), 1);
  EXPECT_TRUE(k.view->isTouchLocked());
  k.h.advance(0.45);
  EXPECT_TRUE(k.view->isTouchLocked());
  EXPECT_EQ(next->opacity(), 255);
  EXPECT_EQ(CountPizzaView, 1);
  k.h.advance(0.07);
  EXPECT_TRUE(k.view->isTouchLocked()) << "the stage is over from the tap: nothing of it answers";
  // A second tap while the press still runs does not advance twice.
  k.h.tap(kNext);
  // By now 0.45 + 0.07 + 0.1 = 0.62 s have passed since the first tap, so the press has ended and
  // the stage number has gone up.
  k.h.advance(0.1);
  EXPECT_EQ(next->opacity(), 0);
  EXPECT_EQ(CountPizzaView, 2);
  EXPECT_TRUE(k.h.waitForScreen("PizzaView", 2));
  k.h.advance(1);
  EXPECT_EQ(CountPizzaView, 2);
  // Exactly one more change than the baseline shows that the second tap queued no further scene.
  EXPECT_EQ(Director::instance().sceneChanges(), changes + 1);
}

// One row of the table: the stage the kitchen starts in, and whether the way to the next stage
// passes the loading screen or is a plain fade.
struct StageStep {
  int from;
  bool throughLoading;
};
class PizzaStageTable : public ::testing::TestWithParam<StageStep> {};

TEST_P(PizzaStageTable, TheNextButtonLeadsToTheNextStage) {
  const StageStep& c = GetParam();
  PizzaKitchen k(c.from);
  // Some stages bring their objects in behind the busy lock (the sauce stage for 1 s).
  for (int f = 0; f < 120 && k.view->isTouchLocked(); ++f) k.h.step();
  k.view->nextButton()->setOpacity(PizzaView::kReady);
  k.h.tap(kNext);
  k.h.advance(0.6);
  EXPECT_EQ(CountPizzaView, c.from + 1);
  ASSERT_TRUE(Director::instance().isInTransition());
  TransitionKind kind = Director::instance().transitionState().kind;
  if (c.throughLoading) {
    EXPECT_EQ(kind, TransitionKind::ProgressInOut);
    // A fade of 0.5 s would be over after this wait, so still being in transition tells the longer
    // one apart.
    k.h.advance(0.6);
    EXPECT_TRUE(Director::instance().isInTransition());  // 1 s
    EXPECT_TRUE(k.h.waitForScreen("LoadingScreen", 1));
    EXPECT_TRUE(k.h.waitForScreen("PizzaView", 7));
  } else {
    EXPECT_EQ(kind, TransitionKind::Fade);
    k.h.advance(0.45);
    EXPECT_TRUE(Director::instance().isInTransition());
    k.h.advance(0.1);  // 0.5 s
    EXPECT_FALSE(Director::instance().isInTransition());
    EXPECT_EQ(k.h.screen(), "PizzaView");
  }
  EXPECT_EQ(CountPizzaView, c.from + 1);
  // The scene was replaced, so the fixture's pointer must be moved to the new view before anything
  // is read through it.
  k.view = k.current();
  ASSERT_NE(k.view, nullptr);
  EXPECT_EQ(k.view->nextButton()->opacity(), 0);
}

// Leaving stages 2 and 5 goes through the loading screen; the others fade. The lambda names the
// cases From1 to From5.
INSTANTIATE_TEST_SUITE_P(Pizza, PizzaStageTable,
                         ::testing::Values(StageStep{1, false}, StageStep{2, true}, StageStep{3, false},
                                           StageStep{4, false}, StageStep{5, true}),
                         [](const auto& param) { return "From" + std::to_string(param.param.from); });
