// The burger kitchen's slicing: the bread knife slides in and is pulled sideways through the bun.
#include <gtest/gtest.h>

#include "tests/game/kitchens/burger/BurgerViewTestSupport.h"

using namespace eng;
using burger_test::BurgerKitchen;

namespace {
constexpr Vec2 kKnife{922, 239};
}  // namespace

TEST(BurgerSlicing, TheKnifeSlidesOnlySidewaysNeverRightOf962AndStaysWhereTheFingerLifts) {
  BurgerKitchen k(2);
  Sprite* knife = k.slicing().knife;
  k.h.tap(kKnife);  // still on its way in
  EXPECT_NE(knife->tag(), BurgerViewNew::kDragTag);
  ASSERT_TRUE(k.waitUntil([&] { return knife->opacity() == BurgerViewNew::kReady; }, 2));
  EXPECT_EQ(knife->position(), kKnife);
  k.h.touchDown(kKnife);
  k.h.step();
  EXPECT_EQ(knife->tag(), BurgerViewNew::kDragTag);
  for (Vec2 to : {Vec2{1200, 500}, Vec2{980, 100}, Vec2{800, 600}, Vec2{700, 239}}) {
    k.h.touchMove(to);
    k.h.step();
    EXPECT_EQ(knife->position(), Vec2(std::min(to.x, 962.0f), 239)) << to.x << "," << to.y;
  }
  k.h.touchUp({700, 239});
  k.h.step();
  EXPECT_EQ(knife->tag(), 0);
  EXPECT_EQ(knife->position(), Vec2(700, 239));
  EXPECT_EQ(k.played("Panel Exit.mp3"), 0);
  EXPECT_FALSE(k.view->isTouchLocked());
  EXPECT_EQ(k.view->nextButton()->opacity(), 0);
  // Taken again where it was left, it goes on.
  k.h.touchDown({700, 239});
  k.h.step();
  EXPECT_EQ(knife->tag(), BurgerViewNew::kDragTag);
}

TEST(BurgerSlicing, PastTheBunTheTopHalfLiftsAndTheNextButtonShows) {
  BurgerKitchen k(2);
  Sprite* knife = k.slicing().knife;
  ASSERT_TRUE(k.waitUntil([&] { return knife->opacity() == BurgerViewNew::kReady; }, 2));
  const Vec2 top = k.slicing().bunTop->position();
  const int bursts = k.played("tool_particle.mp3");
  k.h.drag({kKnife, {600, 239}, {430, 239}}, 1.0);
  EXPECT_EQ(knife->tag(), 0);
  EXPECT_EQ(knife->opacity(), BurgerViewNew::kUsed);
  EXPECT_EQ(k.played("tool_particle.mp3"), bursts + 1);
  // The knife's sound repeats at most every half second while it cuts (1 s of moves here).
  EXPECT_GE(k.played("Knief.mp3"), 2);
  EXPECT_LE(k.played("Knief.mp3"), 3);
  k.h.advance(0.55);
  EXPECT_EQ(k.slicing().bunTop->position(), Vec2(top.x, top.y + 20));
  EXPECT_EQ(k.view->nextButton()->opacity(), 255);
  EXPECT_LT(knife->position().x, 0);
  // On to the frying through the loading screen.
  k.h.tap(burger_test::kNext);
  k.h.advance(0.65);
  EXPECT_EQ(CountBurgerView, 3);
  EXPECT_EQ(Director::instance().transitionState().kind, TransitionKind::ProgressInOut);
  EXPECT_TRUE(k.h.waitForScreen("LoadingScreen", 2));
  EXPECT_TRUE(k.h.waitForScreen("BurgerViewNew", 7));
  EXPECT_NE(k.current(), nullptr);
}
