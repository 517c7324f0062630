// The pizza kitchen's sauce stage: the base on its peel and the sauce bowl come in, a first tap
// fills the spoon, then the spoon spreads the sauce over the base.
#include <gtest/gtest.h>

#include "game/kitchens/pizza/SauceStage.h"
#include "tests/game/kitchens/pizza/PizzaViewTestSupport.h"

using namespace eng;
using pizza_test::handSlides;
using pizza_test::lastStopAll;
using pizza_test::PizzaKitchen;

namespace {
constexpr Vec2 kSpoonAt{1120, 318};
constexpr Vec2 kPeelAt{540, 233};
// Finger places inside the spreading area (332, 150, 300 x 175), and one beside the pizza.
constexpr Vec2 kSpreadA{420, 220};
constexpr Vec2 kSpreadB{540, 260};
constexpr Vec2 kBesideThePizza{900, 560};

struct Sauce : PizzaKitchen {
  Sauce() : PizzaKitchen(5) {}
  const pizza::SauceStage::View& s() const { return view->stageOf<pizza::SauceStage>()->view(); }
  void waitForTheSpoon() {
    ASSERT_TRUE(waitUntil([&] { return s().spoon->opacity() == PizzaView::kReady && !view->isTouchLocked(); }, 5));
  }
  void fillTheSpoon() {
    waitForTheSpoon();
    h.tap(kSpoonAt);
    ASSERT_TRUE(s().filled);
    waitForTheSpoon();
  }
  void pickUpTheSpoon() {
    waitForTheSpoon();
    h.touchDown(s().spoon->position());
    h.step();
    ASSERT_EQ(s().spoon->tag(), PizzaView::kDragTag);
  }
};
}  // namespace

TEST(PizzaSauce, ThePeelTheBowlAndThenTheSpoonComeInWhileInputWaits) {
  Sauce k;
  EXPECT_TRUE(k.view->isTouchLocked());
  k.h.advance(1.02);
  EXPECT_EQ(k.s().peel->position(), kPeelAt);
  EXPECT_EQ(k.s().bowl->position(), Vec2(1082, 241));
  EXPECT_EQ(k.played("Tool Entry & Exit 1.mp3"), 2);
  EXPECT_EQ(k.s().spoon->opacity(), PizzaView::kUsed);
  k.h.advance(0.5);
  EXPECT_EQ(k.s().spoon->position(), kSpoonAt);
  EXPECT_EQ(k.s().spoon->opacity(), PizzaView::kReady);
  // The hand taps just left of the spoon.
  EXPECT_EQ(k.hand()->position(), Vec2(kSpoonAt.x - 30, kSpoonAt.y));
  EXPECT_EQ(k.hand()->opacity(), 255);
}

TEST(PizzaSauce, TheFirstTapOnlyFillsTheSpoonAndDraggingStartsWithTheSecond) {
  Sauce k;
  k.waitForTheSpoon();
  k.h.touchDown(kSpoonAt);
  k.h.step();
  k.wiggle(kSpreadA, kSpreadB, 10);
  k.h.touchUp(kSpreadB);
  k.h.step();
  EXPECT_TRUE(k.s().filled);
  EXPECT_NE(k.s().spoon->tag(), PizzaView::kDragTag);
  EXPECT_EQ(k.s().spoon->position().x, kSpoonAt.x);  // it dips in the bowl, never follows the finger
  EXPECT_EQ(k.s().layer->opacity(), 0);
  EXPECT_EQ(k.played("Panel Exit.mp3"), 0);
  EXPECT_EQ(k.s().spoon->opacity(), PizzaView::kUsed);  // while it dips, hops and fills
  k.h.advance(1.4);
  EXPECT_EQ(k.s().spoon->position(), Vec2(kSpoonAt.x, kSpoonAt.y - 10));
  EXPECT_EQ(k.s().onSpoon->opacity(), 255);
  EXPECT_EQ(k.s().spoon->opacity(), PizzaView::kReady);
  k.h.advance(0.3);
  EXPECT_TRUE(handSlides(k, k.s().spoon->position(), kPeelAt));
  k.pickUpTheSpoon();
  EXPECT_EQ(k.hand()->opacity(), 0);
  k.wiggle(kSpreadA, kSpreadB, 1);
  EXPECT_EQ(k.s().spoon->position(), kSpreadB);
  EXPECT_EQ(k.s().layer->opacity(), 1);
  EXPECT_EQ(k.s().onSpoon->opacity(), 254);
}

TEST(PizzaSauce, TheSpreadingSoundIsNeverStoppedEarlyAndTheSauceKeepsWhatWasSpread) {
  Sauce k;
  k.fillTheSpoon();
  k.pickUpTheSpoon();
  k.wiggle(kSpreadA, kSpreadB, 100);
  EXPECT_EQ(k.played("NewMixSFX.mp3"), 1);
  EXPECT_EQ(k.s().layer->opacity(), 100);
  k.wiggle(kBesideThePizza, {kBesideThePizza.x + 30, kBesideThePizza.y}, 10);
  EXPECT_EQ(k.s().layer->opacity(), 100);
  k.h.touchUp(kBesideThePizza);
  k.h.step();
  EXPECT_EQ(k.h.effectsPlayed().back(), "Panel Exit.mp3");
  EXPECT_LT(lastStopAll(k), 0);  // nothing stopped the sound
  k.h.advance(0.55);
  EXPECT_EQ(k.s().spoon->position(), (kSpoonAt - Vec2{0, 10}));
  k.pickUpTheSpoon();
  k.wiggle(kSpreadA, kSpreadB, 149);
  EXPECT_EQ(k.s().layer->opacity(), 249);
  EXPECT_EQ(k.view->nextButton()->opacity(), 0);
  k.wiggle(kSpreadA, kSpreadB, 1);  // the 250th move inside
  EXPECT_EQ(k.s().layer->opacity(), 255);
  EXPECT_EQ(k.s().spoon->tag(), 0);
  EXPECT_EQ(k.s().spoon->opacity(), PizzaView::kUsed);
  EXPECT_LT(lastStopAll(k), 0);
  k.h.touchUp(kSpreadB);
  k.h.advance(0.55);
  EXPECT_EQ(k.view->nextButton()->opacity(), 255);
  EXPECT_GT(k.s().bowl->position().x, 1400);
  EXPECT_EQ(k.played("Panel Exit.mp3"), 1);
}
