// Sweet cake kitchen, stage 1: butter onto the board, the cut, the pieces into the bowl.
#include "tests/game/kitchens/sweetcake/SweetCakeTest.h"

using namespace eng;
using sweet_cake_test::Kitchen;

namespace {
// Drives the butter stage by touch and checks its three drags, the opening, and the locked time of
// the cut. The helpers build on each other: butterOntoBoard takes the stage to step 2, where the
// knife can be used, and cut then starts a sequence of about 4 s that leads to step 3. A test that
// goes on to the pieces must wait out that sequence first, because touches are locked until it
// ends.
struct Butter : sweet_cake_test::Stage<cake::ButterStage> {
  Butter() : StageAt(1) {}
  void butterOntoBoard() { dragTo(cake::ButterStage::kPlateHome, cake::ButterStage::kBoardButterAt); }
  void cut() {
    // The knife passes a point short of the butter and then lands on its centre, so the cut starts
    // during the drag and the lift changes nothing.
    press(cake::ButterStage::kKnifeHome, {{900, 260}, cake::ButterStage::kBoardButterAt});
    lift(cake::ButterStage::kBoardButterAt);
  }
};
}  // namespace

TEST(SweetCakeButter, OpensWithPlateAndKnifeSlidingInThenTheHintFromThePlate) {
  // The plain Kitchen leaves the opening still to run, which the checks below follow from its
  // first frame.
  Kitchen k(1);
  const auto& s = k.stage<cake::ButterStage>();
  EXPECT_EQ(s.plate->position(), Vec2(-504, 230));
  EXPECT_EQ(s.knife->position(), Vec2(1802, 252));
  EXPECT_EQ(s.bowl->position(), Vec2(-513, 264));
  EXPECT_TRUE(k.view->isTouchLocked());
  k.h.advance(1.05);
  EXPECT_EQ(s.plate->position(), cake::ButterStage::kPlateHome);
  EXPECT_EQ(s.knife->position(), cake::ButterStage::kKnifeHome);
  EXPECT_FALSE(k.handShown());
  // The checks fall at 1.05 s, when the slide is over, at 1.45 s, when the hand shows, and at 2.05
  // s, when touches are free.
  k.h.advance(0.4);
  ASSERT_TRUE(k.handShown());
  EXPECT_LT(k.view->hint()->hand()->position().distance(cake::ButterStage::kPlateHome), 40);
  k.h.advance(0.6);
  EXPECT_FALSE(k.view->isTouchLocked());
  EXPECT_EQ(k.view->dragItem()->parent(), k.view->viewRoot());
  EXPECT_EQ(k.view->dragItem()->localZOrder(), 10);
}

TEST(SweetCakeButter, AButterDragEndingShortOfTheBoardPutsTheButterBackOnThePlate) {
  Butter k;
  k.press(cake::ButterStage::kPlateHome, {{400, 240}, {480, 250}});
  EXPECT_FALSE(k.s().plateButter->isVisible());
  EXPECT_EQ(k.view->dragItem()->picture(), "SCV_V1ButterFull.png");
  EXPECT_EQ(k.view->dragItem()->position(), Vec2(480, 250));
  EXPECT_FALSE(k.handShown());
  k.lift({480, 250});
  EXPECT_TRUE(k.s().plateButter->isVisible());
  EXPECT_TRUE(k.s().plate->isVisible());
  EXPECT_FALSE(k.s().boardButter->isVisible());
  EXPECT_EQ(k.view->dragItem()->position(), KitchenFrame::kParked);
  EXPECT_EQ(k.progress().step, 1);
  EXPECT_EQ(k.progress().dragging, 0);
  // The hint returns on the next frame, not within the release itself.
  k.h.step();
  EXPECT_TRUE(k.handShown());  // the hint shows the way again

  // A full drag after the failed one shows that the butter put back can be picked up again.
  k.butterOntoBoard();
  EXPECT_TRUE(k.s().boardButter->isVisible());
  EXPECT_FALSE(k.s().plate->isVisible());
  EXPECT_EQ(k.progress().step, 2);
}

TEST(SweetCakeButter, TheKnifeCutsOnlyWithinFiftyOfTheBoardButter) {
  Butter k;
  k.butterOntoBoard();
  const Vec2 butter = cake::ButterStage::kBoardButterAt;
  // 51 from the butter is just outside the limit of 50, so the knife merely follows the finger;
  // the move to 49 makes the cut.
  k.press(cake::ButterStage::kKnifeHome, {{950, 260}, butter + Vec2{51, 0}});
  EXPECT_EQ(k.s().knife->position(), (butter + Vec2{51, 0}));
  EXPECT_FALSE(k.s().cuttingKnife->isVisible());
  EXPECT_EQ(k.progress().dragging, 2);
  k.h.touchMove(butter + Vec2{49, 0});
  k.h.step();
  EXPECT_FALSE(k.s().knife->isVisible());
  EXPECT_TRUE(k.s().cuttingKnife->isVisible());
  // The whole butter is faded out rather than hidden. boardButter is still the sprite that is
  // dragged to the bowl in the next task.
  EXPECT_EQ(k.s().boardButter->opacity(), 0);
  for (auto* piece : k.s().pieces) EXPECT_TRUE(piece->isVisible());
  EXPECT_EQ(k.progress().dragging, 0);
  k.lift(butter);
  EXPECT_EQ(k.s().knife->position(), KitchenFrame::kParked);  // a drop is not undone by the lift
}

TEST(SweetCakeButter, AKnifeLetGoAwayFromTheButterGoesBackToItsPlace) {
  Butter k;
  k.butterOntoBoard();
  k.dragTo(cake::ButterStage::kKnifeHome, {700, 500});
  EXPECT_EQ(k.s().knife->position(), cake::ButterStage::kKnifeHome);
  EXPECT_TRUE(k.s().knife->isVisible());
  EXPECT_EQ(k.progress().step, 2);
}

TEST(SweetCakeButter, NothingCanBePickedDuringTheFourSecondCut) {
  Butter k;
  k.butterOntoBoard();
  k.cut();
  const auto& s = k.s();
  const Vec2 butter = cake::ButterStage::kBoardButterAt;
  EXPECT_TRUE(k.view->isTouchLocked());
  // The first piece is in place after 1.1 s; the other three are checked at 3.85 s, once all have
  // moved.
  k.h.advance(1.1);
  EXPECT_EQ(s.pieces[0]->position(), Vec2(-15, -15));
  k.h.advance(2.75);  // 3.85 s: the bowl is in, the hint not yet
  EXPECT_EQ(s.pieces[1]->position(), Vec2(-10, -10));
  EXPECT_EQ(s.pieces[2]->position(), Vec2(-5, -5));
  EXPECT_EQ(s.pieces[3]->position(), Vec2(0, 0));
  EXPECT_EQ(s.cuttingKnife->position(), KitchenFrame::kParked);
  EXPECT_EQ(s.bowl->position(), cake::ButterStage::kBowlHome);
  EXPECT_TRUE(k.view->isTouchLocked());
  // The same spot is pressed again after the lock ends and then picks the pieces up, so only the
  // lock can have refused this press.
  k.press(butter, {{600, 270}});
  EXPECT_EQ(s.boardButter->position(), butter);
  EXPECT_EQ(k.progress().dragging, 0);
  k.lift({600, 270});

  k.h.advance(0.2);  // past 4 s
  EXPECT_FALSE(k.view->isTouchLocked());
  EXPECT_EQ(k.progress().step, 3);
  k.press(butter, {{700, 270}});
  EXPECT_EQ(s.boardButter->position(), Vec2(700, 270));
  EXPECT_EQ(k.progress().dragging, 3);
}

TEST(SweetCakeButter, ThePiecesIntoTheBowlEndTheSubViewWithTheNextButton) {
  Butter k;
  k.butterOntoBoard();
  k.cut();
  // Waits out the four-second cut; an earlier drag would be ignored because touches are locked.
  k.h.advance(4.1);
  k.dragTo(cake::ButterStage::kBoardButterAt, {650, 290});  // short of the bowl
  EXPECT_EQ(k.stage<cake::ButterStage>().boardButter->position(), cake::ButterStage::kBoardButterAt);
  EXPECT_FALSE(k.view->nextButton()->isVisible());

  k.dragTo(cake::ButterStage::kBoardButterAt, cake::ButterStage::kBowlHome);
  const auto& s = k.s();
  EXPECT_TRUE(s.bowlButter->isVisible());
  EXPECT_FALSE(s.boardButter->isVisible());
  EXPECT_EQ(s.boardButter->position(), KitchenFrame::kParked);
  // Dropping the pieces moves step 3 to 4, and completing the view adds one more.
  EXPECT_EQ(k.progress().step, 5);
  EXPECT_TRUE(k.view->nextButton()->isVisible());
  ASSERT_NE(k.view->hint()->finaleBurst(), nullptr);
  EXPECT_EQ(k.view->hint()->finaleBurst()->position(), Vec2(700, 768));
  EXPECT_EQ(sweet_cake_test::missingFiles(), std::vector<std::string>{});
}
