// The pizza kitchen's serving: the baked pizza comes to the middle, extras from three
// categories are set around it, and the level ends under the completion panel.
#include <gtest/gtest.h>

#include "game/screens/SettingPanel.h"
#include "tests/game/kitchens/pizza/PizzaViewTestSupport.h"

using namespace eng;
using Serving = pizza_test::LastLayer;

TEST(PizzaServing, TheNextButtonAfterBakingCentresThePizzaAndBringsTheExtrasPanel) {
  Serving k;
  k.bake();
  k.tapNext();
  k.h.advance(1.2);
  EXPECT_EQ(k.t().peel->position(), Vec2(700, 233));
  EXPECT_EQ(k.t().base->position(), Vec2(700, 233));
  EXPECT_FLOAT_EQ(k.t().base->scale(), 1);
  EXPECT_EQ(k.t().base->localZOrder(), 5);
  EXPECT_GT(k.o().oven->position().x, 1400);
  ASSERT_TRUE(k.waitUntil([&] { return k.s().panel->position() == PizzaView::kPanelAt; }, 2));
  EXPECT_EQ(k.view->nextButton()->opacity(), 0);
  EXPECT_EQ(CountPizzaView, 7);
}

TEST(PizzaServing, AnExtraIsSetAroundThePizzaAndCanBeChangedInItsCategory) {
  Serving k;
  k.toServing();
  k.chooseExtrasCategory(2);
  EXPECT_GT(k.s().panel->position().x, 1400);  // the categories made way for the items
  for (int j = 1; j <= 8; ++j)
    EXPECT_EQ(k.s().items[static_cast<size_t>(j - 1)]->picture(), "PV_S8_SubThumb_2_" + std::to_string(j) + ".png");
  EXPECT_FALSE(k.s().done->isVisible());
  // The list rests at its bottom: items 5 to 8 show.
  k.chooseExtra(7);
  Sprite* extra = k.s().extras[1];
  EXPECT_TRUE(extra->isVisible());
  EXPECT_EQ(extra->picture(), "PV_S8_UseItem_2_7.png");
  EXPECT_EQ(k.s().items[6]->opacity(), PizzaView::kChosen);
  EXPECT_TRUE(k.s().done->isVisible());
  k.h.advance(0.35);
  EXPECT_EQ(extra->opacity(), 255);
  k.chooseExtra(5);
  EXPECT_EQ(extra->picture(), "PV_S8_UseItem_2_5.png");
  EXPECT_EQ(k.s().items[6]->opacity(), PizzaView::kReady);
  EXPECT_EQ(k.s().items[4]->opacity(), PizzaView::kChosen);
  EXPECT_FALSE(k.s().extras[0]->isVisible());
  EXPECT_FALSE(k.s().extras[2]->isVisible());
}

// The next button shows three times in this layer: after the first toppings, after baking and
// after the extras are confirmed; in between it is gone. Topping categories are chosen once
// each, serving categories again and again.
TEST(PizzaServing, TheNextButtonShowsThreeTimesAndExtrasCategoriesCanBeChosenAgain) {
  Serving k;
  EXPECT_FALSE(k.nextReady());
  k.openCategory(1);
  k.tapTopping(4);
  k.done();
  EXPECT_TRUE(k.nextReady());  // 1
  int taps = k.played("tap button.mp3");
  k.h.tap(k.categoryAt(1));  // chosen once already
  k.h.advance(0.1);
  EXPECT_EQ(k.played("tap button.mp3"), taps);
  EXPECT_FALSE(k.t().popupOpen);
  k.intoTheOven();
  EXPECT_FALSE(k.nextReady());
  k.bakeAndTakeOut();
  EXPECT_TRUE(k.nextReady());  // 2
  k.tapNext();
  ASSERT_TRUE(k.waitUntil([&] { return k.s().panel->position() == PizzaView::kPanelAt && !k.view->isTouchLocked(); }, 3));
  EXPECT_FALSE(k.nextReady());
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    k.chooseExtrasCategory(3);
    k.chooseExtra(8);
    k.waitForInput();
    k.h.tap(pizza_test::LastLayer::at(k.s().done));
    ASSERT_TRUE(k.waitUntil([&] { return k.s().confirmed && k.s().panel->position() == PizzaView::kPanelAt; }, 3));
    k.h.advance(0.6);
    EXPECT_TRUE(k.nextReady());  // 3, and it stays for the second round
    EXPECT_EQ(k.s().extras[2]->picture(), "PV_S8_UseItem_3_8.png");
  }
  EXPECT_EQ(CountPizzaView, 7);
}

TEST(PizzaServing, TheLevelEndsWithTheFinaleAndTheCompletionPanelLeadsToTheNextShoppingTrip) {
  Serving k;
  k.toServing();
  k.chooseExtrasCategory(1);
  k.chooseExtra(6);
  k.waitForInput();
  k.h.tap(pizza_test::LastLayer::at(k.s().done));
  ASSERT_TRUE(k.waitUntil([&] { return k.s().confirmed && k.nextReady(); }, 3));
  Sprite* panelNext = k.view->panel()->nextButton();
  EXPECT_FALSE(panelNext->isVisible());
  EXPECT_EQ(whichLevel, 2);
  k.tapNext();
  k.h.advance(0.6);
  EXPECT_EQ(whichLevel, 2);
  ASSERT_TRUE(k.waitUntil([&] { return panelNext->isVisible(); }, 1));
  EXPECT_EQ(whichLevel, 3);
  EXPECT_TRUE(isShoppingView);
  EXPECT_TRUE(panelNext->isRunningAction());
  EXPECT_GT(k.s().panel->position().x, 1400);
  EXPECT_GT(k.s().itemPanel->position().x, 1400);
  // The kitchen stays under the panel; its own next button is gone.
  EXPECT_EQ(k.h.screen(), "PizzaView");
  EXPECT_EQ(k.view->nextButton()->opacity(), 0);
  k.h.advance(1);
  EXPECT_EQ(k.played("ending particle.mp3"), 1);  // the finale burst
  EXPECT_EQ(whichLevel, 3);
  k.h.tap(Serving::at(panelNext));
  EXPECT_TRUE(k.h.waitForScreen("ShopingView", 3));
}
