// The pizza kitchen's frying stage: oil and salt from the side panel, four bowls tipped into the
// pan one after the other, then the spoon stirs until the mix is fried.
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "game/kitchens/pizza/FryingStage.h"
#include "tests/game/kitchens/pizza/PizzaViewTestSupport.h"

using namespace eng;
using pizza_test::handSlides;
using pizza_test::lastStopAll;
using pizza_test::PizzaKitchen;
using pizza_test::stoppedInFrame;

namespace {
constexpr Vec2 kPan{298, 319};
constexpr Vec2 kBowlAt{1043, 259};
constexpr Vec2 kSpoonAt{1027, 271};
// Finger places that put the spoon's tip (50 left of and below the finger) in the pan's
// stirring area (175, 247, 280 x 120), and one that puts it outside.
constexpr Vec2 kStirA{300, 330};
constexpr Vec2 kStirB{420, 350};
// The tip lands at (280, 510): within the area's width of 175 to 455, but beyond its upper edge at
// 247 + 120 = 367. For kStirB it is (370, 300), which is inside.
constexpr Vec2 kAbovePan{330, 560};

// Starts the kitchen in stage 4 and adds the steps that lead through it. They build on each other:
// oil and salt, then bowls 1 to 4 in order, then the spoon.
struct Frying : PizzaKitchen {
  Frying() : PizzaKitchen(4) {}
  const pizza::FryingStage::View& f() const { return view->stageOf<pizza::FryingStage>()->view(); }
  // Bowls are counted from 1 here as in the stage's currentBowl, while the array starts at 0:
  // bowl(1) is bowls[0].
  Sprite* bowl(int k) const { return f().bowls[static_cast<size_t>(k - 1)]; }
  // Returns as soon as the salt is dropped over the pan, with its pouring still to come; whoever
  // calls this has to wait for the first bowl.
  void pourOilAndSalt() {
    for (int t = 1; t <= 2; ++t) {
      waitForTool(t);
      h.drag({tool(t).home, kPan}, 0.3);
    }
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the bowl's number
  // goes into the message.
  void tipBowl(int k) {
    // Both conditions are needed: the bowl must be the current one and its entry must have ended.
    // The limit of 8 s leaves room for the previous pour to finish first.
    ASSERT_TRUE(waitUntil([&] { return f().currentBowl == k && bowl(k)->opacity() == PizzaView::kReady; }, 8))
        << "bowl " << k;
    waitForInput();
    h.drag({kBowlAt, kPan}, 0.3);
  }
  void bringTheSpoon() {
    pourOilAndSalt();
    for (int k = 1; k <= 4; ++k) tipBowl(k);
    ASSERT_TRUE(waitUntil([&] { return f().spoon->opacity() == PizzaView::kReady; }, 8));
    waitForInput();
  }
  // Leaves the finger down on purpose, so that wiggle can go on with the same touch; the test
  // itself has to lift it.
  void pickUpTheSpoon() {
    waitForInput();
    h.touchDown(f().spoon->position());
    h.step();
    ASSERT_EQ(f().spoon->tag(), PizzaView::kDragTag);
  }
};
}  // namespace

TEST(PizzaFrying, OilThenSaltPourIntoThePanAndTheFirstBowlComesIn) {
  Frying k;
  EXPECT_EQ(k.played("Panel Entry.mp3"), 1);
  k.waitForTool(1);
  k.h.advance(0.3);
  EXPECT_TRUE(handSlides(k, k.tool(1).home, kPan));
  k.h.drag({k.tool(1).home, kPan}, 0.3);
  EXPECT_EQ(k.tool(1).panel->opacity(), PizzaView::kUsed);
  k.h.advance(1.05);
  EXPECT_EQ(k.h.audioEvents().back().name, "pipette_drop.mp3");
  EXPECT_TRUE(k.h.audioEvents().back().loop);
  k.h.advance(3);
  EXPECT_FLOAT_EQ(k.f().oil->scale(), 1);
  k.waitForTool(2);
  k.h.drag({k.tool(2).home, kPan}, 0.3);
  // The salt is checked twice: its stream runs 0.55 s after the drop and has ended 3 s later, when
  // the salt lies in the pan at full size.
  k.h.advance(0.55);
  EXPECT_TRUE(k.f().saltParticles->isActive());
  k.h.advance(3);
  EXPECT_FLOAT_EQ(k.f().salt->scale(), 1);
  EXPECT_FALSE(k.f().saltParticles->isActive());
  ASSERT_TRUE(k.waitUntil([&] { return k.bowl(1)->opacity() == PizzaView::kReady; }, 3));
  EXPECT_EQ(k.bowl(1)->position(), kBowlAt);
  EXPECT_EQ(k.tool(2).use->position(), PizzaView::kParked);
  k.h.advance(0.3);
  EXPECT_TRUE(handSlides(k, kBowlAt, kPan));
}

TEST(PizzaFrying, TheNextBowlAndTheSpoonIgnoreTapsUntilTheirEntryHasMadeThemReady) {
  Frying k;
  k.pourOilAndSalt();
  for (int b = 1; b <= 4; ++b) {
    SCOPED_TRACE("bowl " + std::to_string(b));
    // On its way in: a press where it will arrive picks nothing up.
    ASSERT_TRUE(k.waitUntil([&] { return k.f().currentBowl == b && k.bowl(b)->isRunningAction(); }, 8));
    // Counted anew for each bowl, because every successful pick-up adds one tap sound.
    int taps = k.played("tap button.mp3");
    k.h.advance(0.2);
    k.h.drag({kBowlAt, kPan}, 0.2);
    EXPECT_EQ(k.played("tap button.mp3"), taps);
    EXPECT_EQ(k.bowl(b)->tag(), -1);
    k.tipBowl(b);
    EXPECT_EQ(k.played("tap button.mp3"), taps + 1);
    EXPECT_EQ(k.bowl(b)->opacity(), PizzaView::kUsed);
    k.h.advance(1.55);
    Sprite* item = k.f().panItems[static_cast<size_t>(b - 1)];
    EXPECT_TRUE(item->isVisible());
    EXPECT_FALSE(k.f().bowlContents[static_cast<size_t>(b - 1)]->isVisible());
  }
  ASSERT_TRUE(k.waitUntil([&] { return k.f().spoon->isRunningAction(); }, 5));
  k.h.advance(0.2);
  int taps = k.played("tap button.mp3");
  k.h.drag({kSpoonAt, kPan}, 0.2);
  EXPECT_EQ(k.played("tap button.mp3"), taps);
  // The tag is still -1, so the press never took hold; a pick-up would have set kDragTag.
  EXPECT_EQ(k.f().spoon->tag(), -1);
  ASSERT_TRUE(k.waitUntil([&] { return k.f().spoon->opacity() == PizzaView::kReady; }, 2));
  EXPECT_EQ(k.f().spoon->position(), kSpoonAt);
  k.h.advance(0.3);
  EXPECT_TRUE(handSlides(k, kSpoonAt, kPan));
}

TEST(PizzaFrying, StirringShowsTheFriedMixAfter84MovesAndFinishesAfter149More) {
  Frying k;
  k.bringTheSpoon();
  k.pickUpTheSpoon();
  // Each move adds 3 to the mix's opacity and takes 3 from the ingredients: 83 moves give 249 and
  // leave 255 - 249 = 6.
  k.wiggle(kStirA, kStirB, 83);
  EXPECT_EQ(k.f().mix->opacity(), 249);
  EXPECT_EQ(k.f().panItems[0]->opacity(), 6);
  EXPECT_EQ(k.view->progress(), 0);
  // Another 3 would give only 252, but this move completes the change to 255 and is also the first
  // to count as progress.
  k.wiggle(kStirA, kStirB, 1);
  EXPECT_EQ(k.f().mix->opacity(), 255);
  EXPECT_EQ(k.view->progress(), 1);
  EXPECT_EQ(k.played("NewMixSFX.mp3"), 1);  // 84 moves in 1.4 s: the sound lasts 3.63 s
  // Progress goes from 1 to 149 and the spoon is still held; the next move, number 84 + 148 + 1 =
  // 233, ends the stirring.
  k.wiggle(kStirA, kStirB, 148);
  EXPECT_EQ(k.view->progress(), 149);
  EXPECT_EQ(k.f().spoon->tag(), PizzaView::kDragTag);
  // Read before the last move, so that stoppedInFrame can check that the sound stopped in that
  // very frame.
  const double frame = Director::instance().time();
  k.wiggle(kStirA, kStirB, 1);
  EXPECT_EQ(k.f().spoon->tag(), 0);
  EXPECT_EQ(k.view->progress(), 0);
  EXPECT_EQ(k.f().mix->picture(), "PV_S4_MixAnim_4.png");
  EXPECT_TRUE(stoppedInFrame(k, frame));
  k.h.touchUp(kStirB);
  k.h.advance(0.55);
  EXPECT_EQ(k.view->nextButton()->opacity(), 255);
  EXPECT_EQ(k.f().spoon->position(), PizzaView::kParked);
  // The spoon was already released when the stirring ended, so lifting the finger afterwards must
  // not count as a drop that sends it home.
  EXPECT_EQ(k.played("Panel Exit.mp3"), 0);
}

// The stirring sound stops in the very frame the finger leaves the pan or lifts; stirring
// again goes on from where it was.
TEST(PizzaFrying, TheStirringSoundStopsInTheFrameTheFingerLeavesThePanOrLifts) {
  for (bool lift : {false, true}) {
    SCOPED_TRACE(lift ? "lifted" : "left the pan");
    Frying k;
    k.bringTheSpoon();
    k.pickUpTheSpoon();
    // After 20 moves the mix is far from full opacity, so the single move at the end can still
    // show its whole step of 3.
    k.wiggle(kStirA, kStirB, 20);
    ASSERT_EQ(k.played("NewMixSFX.mp3"), 1);
    const uint8_t mix = k.f().mix->opacity();
    const double frame = Director::instance().time();
    if (lift)
      k.h.touchUp(kStirA);
    else
      k.h.touchMove(kAbovePan);
    k.h.step();
    EXPECT_TRUE(stoppedInFrame(k, frame));
    EXPECT_EQ(k.f().mix->opacity(), mix);
    if (lift) {
      EXPECT_EQ(k.h.effectsPlayed().back(), "Panel Exit.mp3");
      // Lifting sends the spoon home, so it has to be picked up again before stirring. In the
      // other case the finger is still down and can simply move back into the pan.
      k.h.advance(0.55);
      EXPECT_EQ(k.f().spoon->position(), kSpoonAt);
      k.pickUpTheSpoon();
    } else {
      // Out of the pan nothing fries; the sound is not stopped again and again.
      const double stopped = lastStopAll(k);
      // Both places keep the tip above the pan, so these ten moves must change neither the mix nor
      // the time of the last stop.
      k.wiggle(kAbovePan, {kAbovePan.x + 30, kAbovePan.y}, 10);
      EXPECT_EQ(lastStopAll(k), stopped);
      EXPECT_EQ(k.f().mix->opacity(), mix);
    }
    k.wiggle(kStirA, kStirB, 1);
    EXPECT_EQ(k.f().mix->opacity(), mix + 3);
  }
}
