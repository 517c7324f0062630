// Pancake kitchen, stage 4: oiling the pan, the first ladle against the others, the stove,
// the turn, the plate coming and going, and what a let-go ladle or pancake does.
#include "engine/Log.h"
#include "tests/game/kitchens/pancake/PanCakeTest.h"

using namespace eng;
using pancake_test::missingFiles;

namespace {
constexpr Vec2 kPan = pancake::FryingStage::kPanPoint;
constexpr Vec2 kKnob{841, 184};           // (690, 50) in the stove, whose lower left is (151, 134)
constexpr Vec2 kOffScreen{800, 0};

struct Frying : pancake_test::Stage<pancake::FryingStage> {
  Frying() : StageAt(4) {}
  // Brush strokes over the pan, `moves` of them, finger kept down.
  void brush(int moves) { brushStrokes({650, 340}, moves); }
  void oil() {
    press(pancake::FryingStage::kOilBowlHome, {{800, 330}});
    brush(90);
    lift({700, 340});
    h.advance(1.3);  // the batter bowl and the ladle are in, the hint shows
  }
  void ladle() { dragTo(pancake::FryingStage::kBatterBowlHome, kPan); }
  void plate() { dragTo(kPan, pancake::FryingStage::kPlateHome); }
  // Oiled, first ladle, stove on, fried and turned: the first pancake waits to be plated.
  void firstPancake() {
    oil();
    ladle();
    h.advance(0.3);
    h.tap(kKnob);
    h.advance(5.1);
  }
  // The plate has gone and the batter is back: the next ladle.
  void nextPancake() {
    plate();
    h.advance(2.1);
    ladle();
    h.advance(5.1);
  }
};
}  // namespace

TEST(PanCakeFrying, TheBrushOilsThePanThreeStepsPerMoveOverThePanOnlyAndKeepsWhatItReachedWhenLifted) {
  Frying k;
  const auto& s = k.s();
  EXPECT_EQ(s.oilBowl->position(), pancake::FryingStage::kOilBowlHome);
  EXPECT_EQ(s.batterBowl->position(), pancake::FryingStage::kBatterBowlHome + kOffScreen);
  EXPECT_TRUE(k.handShown());
  k.press(pancake::FryingStage::kOilBowlHome, {{1000, 600}});
  EXPECT_FALSE(s.brush->isVisible());
  EXPECT_EQ(k.view->dragItem()->picture(), "SCV_V5OilBowlBrush_Use.png");
  for (int i = 0; i < 5; ++i) {
    k.h.touchMove({1000, 600.0f - static_cast<float>(i)});  // away from the pan
    k.h.step();
  }
  EXPECT_EQ(s.oil->opacity(), 0);
  k.brush(20);
  EXPECT_EQ(s.oil->opacity(), 60);
  k.lift({700, 340});
  EXPECT_TRUE(s.brush->isVisible());
  EXPECT_EQ(k.view->dragItem()->position(), KitchenFrame::kParked);
  EXPECT_EQ(s.oil->opacity(), 60);
  EXPECT_EQ(k.progress().step, 1);

  k.press(pancake::FryingStage::kOilBowlHome, {{1000, 600}});
  k.brush(60);  // 60 + 180 = 240: not yet past it
  EXPECT_EQ(s.oil->opacity(), 240);
  EXPECT_FALSE(s.bubbles->isActive());
  EXPECT_EQ(k.progress().step, 1);
  k.brush(1);
  EXPECT_EQ(s.oil->opacity(), 255);
  EXPECT_TRUE(s.bubbles->isActive());
  EXPECT_EQ(k.view->dragItem()->position(), KitchenFrame::kParked);
  EXPECT_EQ(s.oilBowl->position(), pancake::FryingStage::kOilBowlHome + kOffScreen);
  EXPECT_EQ(k.progress().step, 2);
  k.brush(10);  // the oil is done: more strokes change nothing
  EXPECT_EQ(s.oil->opacity(), 255);
  k.lift({700, 340});
  k.h.advance(1.25);
  EXPECT_EQ(s.batterBowl->position(), pancake::FryingStage::kBatterBowlHome);
  EXPECT_EQ(s.ladle->position(), pancake::FryingStage::kLadleHome);
  EXPECT_TRUE(k.handShown());
  EXPECT_EQ(missingFiles(), std::vector<std::string>{});
}

TEST(PanCakeFrying, TheFirstLadleOnlySpreadsRawBatterAndAsksForTheStoveTheOthersFryAtOnce) {
  Frying k;
  const auto& s = k.s();
  k.oil();
  k.ladle();
  EXPECT_TRUE(s.panCake[0]->isVisible());
  EXPECT_FALSE(s.panCake[1]->isVisible());
  EXPECT_EQ(s.batterBowl->position(), pancake::FryingStage::kBatterBowlHome + kOffScreen);
  EXPECT_FALSE(s.ladleBatter->isVisible());
  EXPECT_EQ(k.progress().step, 3);
  EXPECT_EQ(k.played("SCV_fry.mp3"), 0);
  k.h.advance(3);
  EXPECT_EQ(k.progress().step, 3);  // raw batter waits for the stove as long as it takes
  EXPECT_EQ(s.panCake[0]->scale(), 1.0f);
  EXPECT_EQ(s.ladle->position(), pancake::FryingStage::kLadleHome + kOffScreen);
  EXPECT_TRUE(k.handShown());
  EXPECT_EQ(k.view->hint()->hand()->position(), k.view->hint()->convertToNodeSpace(kKnob + Vec2{-5, 0}));

  k.h.tap(kKnob);
  EXPECT_EQ(s.knob->picture(), "PCV_V4StoveOn.png");
  EXPECT_EQ(k.played("SCV_fry.mp3"), 1);
  EXPECT_TRUE(k.view->isTouchLocked());
  k.h.tap(kKnob);  // a second tap while it fries does nothing
  EXPECT_EQ(k.played("SCV_fry.mp3"), 1);
  k.h.advance(2.9);  // the spatula has come and turns the pancake
  EXPECT_FALSE(s.panCake[0]->isVisible());
  EXPECT_FALSE(s.panCake[1]->isVisible());
  k.h.advance(2.1);
  EXPECT_EQ(k.progress().step, 4);
  EXPECT_FALSE(s.panCake[2]->isVisible());
  EXPECT_TRUE(s.panCake[3]->isVisible());
  EXPECT_EQ(s.panCake[3]->position(), kPan);
  EXPECT_FALSE(s.spatula->isVisible());
  EXPECT_TRUE(k.handShown());

  // The second pancake fries as soon as the batter is in: the stove is still on.
  k.plate();
  EXPECT_EQ(k.s().plated(), 1);
  EXPECT_EQ(k.progress().step, 2);
  k.h.advance(2.1);
  EXPECT_FALSE(k.handShown());  // the repeated tasks show no hint
  k.ladle();
  EXPECT_EQ(k.played("SCV_fry.mp3"), 2);
  EXPECT_TRUE(s.panCake[0]->isVisible());
  EXPECT_TRUE(s.panCake[1]->isVisible());
  EXPECT_EQ(s.knob->picture(), "PCV_V4StoveOn.png");
  EXPECT_EQ(k.progress().step, 2);
  k.h.advance(5.1);
  EXPECT_EQ(k.progress().step, 4);
  EXPECT_FALSE(k.handShown());
}

TEST(PanCakeFrying, ThePlateSlidesInDuringEachFryingAndLeavesASecondAfterEachPlatingButTheFourth) {
  Frying k;
  const auto& s = k.s();
  const Vec2 away = pancake::FryingStage::kPlateHome + kOffScreen;
  EXPECT_EQ(s.plate->position(), away);
  k.oil();
  k.ladle();
  k.h.advance(0.3);
  k.h.tap(kKnob);
  k.h.advance(3.9);  // the plate starts sliding in 4 s after the frying began
  EXPECT_EQ(s.plate->position(), away);
  k.h.advance(1.2);
  EXPECT_EQ(s.plate->position(), pancake::FryingStage::kPlateHome);

  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    k.plate();
    EXPECT_EQ(k.s().plated(), n);
    EXPECT_TRUE(s.platePancakes[n - 1]->isVisible());
    k.h.advance(0.9);
    EXPECT_EQ(s.plate->position(), pancake::FryingStage::kPlateHome);  // a second to look at it
    k.h.advance(0.2);
    EXPECT_EQ(s.plate->position(), away);
    k.h.advance(1.0);
    EXPECT_EQ(s.batterBowl->position(), pancake::FryingStage::kBatterBowlHome);
    k.ladle();
    k.h.advance(5.1);
    EXPECT_EQ(s.plate->position(), pancake::FryingStage::kPlateHome);
  }
  k.plate();
  EXPECT_EQ(k.s().plated(), 4);
  EXPECT_EQ(k.progress().step, 5);
  EXPECT_FALSE(k.view->nextButton()->isVisible());
  k.h.advance(1.05);
  EXPECT_TRUE(k.view->nextButton()->isVisible());
  EXPECT_EQ(k.progress().step, 6);
  k.h.advance(3);
  EXPECT_EQ(s.plate->position(), pancake::FryingStage::kPlateHome);  // the stack stays
  for (int n = 0; n < 4; ++n)
    EXPECT_EQ(s.platePancakes[n]->position().y - s.platePancakes[0]->position().y, 13.0f * static_cast<float>(n));
  EXPECT_EQ(missingFiles(), std::vector<std::string>{});
}

TEST(PanCakeFrying, ALadleOrAPancakeLetGoAwayFromItsPlaceGoesBackAndNothingIsPickedWhileItFries) {
  Frying k;
  const auto& s = k.s();
  k.oil();
  k.press(pancake::FryingStage::kBatterBowlHome, {{1000, 330}, {900, 330}});
  EXPECT_TRUE(s.ladleBatter->isVisible());
  EXPECT_EQ(s.ladle->position(), Vec2(900, 330));
  k.lift({900, 330});
  EXPECT_EQ(s.ladle->position(), pancake::FryingStage::kLadleHome);
  EXPECT_TRUE(s.ladleBatter->isVisible());  // still holding its batter
  EXPECT_EQ(k.progress().step, 2);
  EXPECT_FALSE(s.panCake[0]->isVisible());

  k.ladle();
  k.h.advance(0.3);
  k.h.tap(kKnob);
  k.h.advance(4.0);  // the pancake is turned and in the pan, but it is still frying
  ASSERT_TRUE(s.panCake[3]->isVisible());
  k.plate();
  EXPECT_EQ(k.s().plated(), 0);
  EXPECT_TRUE(s.panCake[3]->isVisible());
  k.h.advance(1.1);
  k.press(kPan, {{900, 400}, {950, 600}});
  EXPECT_FALSE(s.panCake[3]->isVisible());
  EXPECT_EQ(k.view->dragItem()->picture(), "PCV_V4StovePanItem3.png");
  k.lift({950, 600});
  EXPECT_TRUE(s.panCake[3]->isVisible());
  EXPECT_EQ(s.panCake[3]->position(), kPan);
  EXPECT_EQ(k.view->dragItem()->position(), KitchenFrame::kParked);
  EXPECT_EQ(k.s().plated(), 0);
  EXPECT_EQ(k.progress().step, 4);
  k.plate();
  EXPECT_EQ(k.s().plated(), 1);
}
