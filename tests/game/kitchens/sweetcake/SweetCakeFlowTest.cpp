// Sweet cake kitchen: the next button's stage changes, its lock, and what every stage shares.
#include "tests/game/kitchens/sweetcake/SweetCakeTest.h"

using namespace eng;
using sweet_cake_test::Kitchen;

namespace {
// Checks how the kitchen moves from one sub view to the next: the tap on the next button, the
// second it waits, and the scene that follows. The tests call viewComplete to show the button
// without playing the stage, then watch SCV_WhichView, which changes only when the wait is over.
// They also cover the cases where no change may happen, such as locked touches, the last sub view,
// or a level select during the wait.
constexpr Vec2 kNext{1300, 200};

struct StageChange {
  int from;
  bool throughLoading;
};
class NextButton : public ::testing::TestWithParam<StageChange> {};
}  // namespace

TEST_P(NextButton, LeadsToTheNextSubViewAfterASecondThroughTheLoadingScreenOnlyAfterTwoAndFive) {
  const StageChange c = GetParam();
  Kitchen k(c.from);
  // Outlasts the opening's lock, which would otherwise swallow the tap.
  k.h.advance(2.1);
  k.view->viewComplete();
  ASSERT_TRUE(k.view->nextButton()->isVisible());
  const unsigned changes = Director::instance().sceneChanges();
  const int taps = k.played("tap button.mp3");
  k.h.tap(kNext);
  EXPECT_EQ(k.played("tap button.mp3"), taps + 1);
  // Checked at 0.9 s and 1.05 s, on both sides of the one-second wait.
  k.h.advance(0.9);
  EXPECT_EQ(SCV_WhichView, c.from);
  k.h.advance(0.15);
  EXPECT_EQ(SCV_WhichView, c.from + 1);
  // The new stage number is set first; the scene change is counted after one more frame.
  k.h.step();
  EXPECT_EQ(Director::instance().sceneChanges(), changes + 1);
  if (c.throughLoading) {
    EXPECT_TRUE(Director::instance().isInTransition());
    EXPECT_TRUE(k.h.waitForScreen("LoadingScreen", 2));
    EXPECT_EQ(RedirectView, whichLevel);
  } else {
    EXPECT_FALSE(Director::instance().isInTransition());
    ASSERT_NE(k.current(), nullptr);
    EXPECT_NE(k.current(), k.view);
    EXPECT_EQ(k.current()->stageNumber(), c.from + 1);
    EXPECT_EQ(Kitchen::progressOf(k.current()).step, 1);
  }
}

// Sub view 6 has no case because its next button never shows.
INSTANTIATE_TEST_SUITE_P(SweetCake, NextButton,
                         ::testing::Values(StageChange{1, false}, StageChange{2, true}, StageChange{3, false},
                                           StageChange{4, false}, StageChange{5, true}),
                         [](const auto& p) { return "FromSubView" + std::to_string(p.param.from); });

TEST(SweetCakeFlow, TheNextButtonCannotBeUsedWhileTouchesAreLocked) {
  Kitchen k(1);
  k.view->viewComplete();
  k.h.advance(0.5);
  ASSERT_TRUE(k.view->isTouchLocked());  // the opening's 2 s
  k.h.tap(kNext);
  // Now 2.1 s in. The tap at 0.5 s would have changed the stage by 1.5 s had it been accepted.
  k.h.advance(1.6);
  EXPECT_EQ(SCV_WhichView, 1);
  EXPECT_EQ(k.current(), k.view);
  k.h.tap(kNext);
  k.h.advance(0.5);
  k.h.tap(kNext);  // the second it waits is locked too: one stage change only
  k.h.advance(0.6);
  EXPECT_EQ(SCV_WhichView, 2);
  // A change from the second tap would be due 1.5 s after the first; by now 2.6 s have passed, so
  // it would show as 3.
  k.h.advance(1.5);
  EXPECT_EQ(SCV_WhichView, 2);
}

TEST(SweetCakeFlow, TheLastSubViewNeverShowsTheNextButton) {
  Kitchen k(6);
  k.h.advance(1);
  k.view->viewComplete();
  EXPECT_FALSE(k.view->nextButton()->isVisible());
  k.h.tap(kNext);
  k.h.advance(1.5);
  EXPECT_EQ(SCV_WhichView, 6);
  EXPECT_EQ(k.current(), k.view);
}

TEST(SweetCakeFlow, ViewCompleteFiresTheFallingStarsAtTheTopCentreAndMovesPastTheLastTask) {
  Kitchen k(2);
  const int step = k.progress().step;
  k.view->viewComplete();
  EXPECT_EQ(k.progress().step, step + 1);
  ASSERT_NE(k.view->hint()->finaleBurst(), nullptr);
  EXPECT_EQ(k.view->hint()->finaleBurst()->file(), "fallingstar.plist");
  EXPECT_EQ(k.view->hint()->finaleBurst()->position(), Vec2(700, 768));
  // The sound is looked up after a frame has run.
  k.h.step();
  EXPECT_EQ(k.h.effectsPlayed().back(), "ending particle.mp3");
}

TEST(SweetCakeFlow, EverySubViewBuildsFromPicturesTheGameHas) {
  for (int stage = 1; stage <= 6; ++stage) {
    SCOPED_TRACE(stage);
    Kitchen k(stage);
    k.h.advance(2.5);
    EXPECT_EQ(k.view->stageNumber(), stage);
    EXPECT_NE(k.view->viewRoot(), nullptr);
    EXPECT_EQ(sweet_cake_test::missingFiles(), std::vector<std::string>{});
  }
}

TEST(SweetCakeFlow, TheMenusLevelSelectWinsOverAStageChangeStillOnItsWay) {
  Kitchen k(1);
  k.h.advance(2.1);
  k.view->viewComplete();
  k.h.tap(kNext);         // the next stage in 1 s
  k.h.tap({70, 618});     // the menu
  k.h.advance(0.25);
  k.h.tap({1300, 500});   // level select, while the stage change is still waiting
  // Runs well past the moment the stage change was due. If it had survived the level select,
  // SCV_WhichView would have moved on to 2.
  k.h.advance(3);
  EXPECT_EQ(k.h.screen(), "Level_Screen");
  EXPECT_EQ(SCV_WhichView, 1);  // the level select put every kitchen back to its first stage
}
