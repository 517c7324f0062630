// The pizza kitchen's rolling stage: the pin rolls the dough out picture by picture inside the
// rolling area, then the ring cutter cuts the round base.
#include <gtest/gtest.h>

#include "game/kitchens/pizza/RollingStage.h"
#include "tests/game/kitchens/pizza/PizzaViewTestSupport.h"

using namespace eng;
using pizza_test::handSlides;
using pizza_test::PizzaKitchen;

namespace {
constexpr Vec2 kPinHome{1136, 164};
// Two finger places inside the rolling area (523, 182, 250 x 125), and one beside it.
constexpr Vec2 kRollA{600, 240};
constexpr Vec2 kRollB{700, 250};
constexpr Vec2 kBesideTheDough{900, 420};

struct Rolling : PizzaKitchen {
  Rolling() : PizzaKitchen(2) {}
  const pizza::RollingStage& stage() const { return *view->stageOf<pizza::RollingStage>(); }
  Sprite* pin() const { return stage().view().pin; }
  Sprite* ring() const { return stage().view().ring; }
  Sprite* doughPicture(int i) const { return stage().doughPicture(i); }
  int opacity(int i) const { return doughPicture(i)->opacity(); }
  void pickUpThePin() {
    ASSERT_TRUE(waitUntil([&] { return pin()->opacity() == PizzaView::kReady; }, 3));
    waitForInput();
    h.touchDown(pin()->position());
    h.step();
    ASSERT_EQ(pin()->tag(), PizzaView::kDragTag);
  }
};
}  // namespace

TEST(PizzaRolling, ThePinComesInAfterHalfASecondAndTheHandPointsFromItToTheDough) {
  Rolling k;
  k.h.advance(0.45);
  EXPECT_EQ(k.played("Tool Entry & Exit 1.mp3"), 0);
  k.h.tap(k.pin()->position());  // still off screen, not ready
  EXPECT_EQ(k.played("tap button.mp3"), 0);
  k.h.advance(0.1);
  EXPECT_EQ(k.played("Tool Entry & Exit 1.mp3"), 1);
  EXPECT_EQ(k.pin()->opacity(), PizzaView::kUsed);
  k.h.advance(0.5);
  EXPECT_EQ(k.pin()->position(), kPinHome);
  EXPECT_EQ(k.pin()->opacity(), PizzaView::kReady);
  k.h.advance(0.3);
  EXPECT_TRUE(handSlides(k, kPinHome, k.doughPicture(1)->position()));
  EXPECT_EQ(k.opacity(1), 255);
  for (int i = 2; i <= 6; ++i) EXPECT_EQ(k.opacity(i), 0) << "dough picture " << i;
}

TEST(PizzaRolling, RollingOutsideTheAreaChangesNothingAndEveryMoveInsideCrossfadesBy5) {
  Rolling k;
  k.pickUpThePin();
  EXPECT_EQ(k.hand()->opacity(), 0);
  k.wiggle(kBesideTheDough, {kBesideTheDough.x + 40, kBesideTheDough.y}, 30);
  EXPECT_EQ(k.opacity(1), 255);
  EXPECT_EQ(k.opacity(2), 0);
  EXPECT_EQ(k.played("reset_sfx.mp3"), 0);
  EXPECT_EQ(k.pin()->position(), Vec2(kBesideTheDough.x, kBesideTheDough.y));  // it follows the finger
  k.wiggle(kRollA, kRollB, 1);
  EXPECT_EQ(k.opacity(1), 250);
  EXPECT_EQ(k.opacity(2), 5);
  EXPECT_EQ(k.played("reset_sfx.mp3"), 1);
  k.wiggle(kRollA, kRollB, 9);
  EXPECT_EQ(k.opacity(1), 205);
  EXPECT_EQ(k.opacity(2), 50);
  // 50 moves make a picture; the sound comes at most once a second.
  k.wiggle(kRollA, kRollB, 40);
  EXPECT_EQ(k.opacity(2), 255);
  EXPECT_EQ(k.opacity(3), 0);
  EXPECT_EQ(k.played("reset_sfx.mp3"), 1);
  k.wiggle(kRollA, kRollB, 15);
  EXPECT_EQ(k.opacity(3), 75);
  EXPECT_EQ(k.opacity(2), 180);
  EXPECT_EQ(k.played("reset_sfx.mp3"), 2);
}

TEST(PizzaRolling, LiftingTheFingerHalfwaySendsThePinHomeWithTheHintAndRollingGoesOnFromThere) {
  Rolling k;
  k.pickUpThePin();
  k.wiggle(kRollA, kRollB, 75);  // picture 2 done, picture 3 half way
  ASSERT_EQ(k.opacity(3), 125);
  k.h.touchUp(kRollB);
  k.h.step();
  EXPECT_EQ(k.pin()->tag(), 0);
  EXPECT_EQ(k.h.effectsPlayed().back(), "Panel Exit.mp3");
  EXPECT_TRUE(k.view->isTouchLocked());
  k.h.advance(0.55);
  EXPECT_EQ(k.pin()->position(), kPinHome);
  k.h.advance(0.3);
  EXPECT_TRUE(handSlides(k, kPinHome, k.doughPicture(1)->position()));
  EXPECT_EQ(k.opacity(3), 125);
  EXPECT_EQ(k.opacity(2), 130);
  k.pickUpThePin();
  k.wiggle(kRollA, kRollB, 1);
  EXPECT_EQ(k.opacity(3), 130);
  EXPECT_EQ(k.opacity(2), 125);
}

TEST(PizzaRolling, FourRolledPicturesThenTheRingComesDownAndCutsTheBaseAndTheNextButtonShows) {
  Rolling k;
  k.pickUpThePin();
  k.wiggle(kRollA, kRollB, 199);
  EXPECT_EQ(k.pin()->tag(), PizzaView::kDragTag);
  EXPECT_EQ(k.opacity(5), 245);
  int bursts = k.played("tool_particle.mp3");
  k.wiggle(kRollA, kRollB, 1);
  EXPECT_EQ(k.opacity(5), 255);
  EXPECT_EQ(k.pin()->tag(), 0);
  EXPECT_EQ(k.pin()->opacity(), PizzaView::kUsed);
  EXPECT_EQ(k.stage().view().rollingIn, 0);
  EXPECT_EQ(k.played("tool_particle.mp3"), bursts + 1);
  k.h.touchUp(kRollB);
  // The pin leaves (0.5 s), then the ring comes down onto the dough (0.5 s).
  EXPECT_EQ(k.ring()->opacity(), PizzaView::kUsed);
  k.h.tap(k.doughPicture(5)->position());  // nothing there to tap yet
  k.h.advance(1.05);
  EXPECT_EQ(k.pin()->position(), PizzaView::kParked);
  EXPECT_EQ(k.ring()->position(), Vec2(673, 285));
  ASSERT_EQ(k.ring()->opacity(), PizzaView::kReady);
  EXPECT_EQ(k.hand()->opacity(), 255);  // tapping at the ring
  EXPECT_EQ(k.played("Panel Exit.mp3"), 0);

  k.h.tap(k.ring()->position());
  EXPECT_EQ(k.ring()->opacity(), PizzaView::kUsed);
  EXPECT_EQ(k.hand()->opacity(), 0);
  k.h.advance(1.1);  // down onto the dough, the base is cut out
  EXPECT_EQ(k.opacity(5), 0);
  EXPECT_EQ(k.opacity(6), 255);
  EXPECT_EQ(k.view->nextButton()->opacity(), 0);
  k.h.advance(1.9);
  EXPECT_EQ(k.view->nextButton()->opacity(), 255);
  EXPECT_GT(k.ring()->position().x, 1400);
}
