// The burger kitchen's assembly and the end of level 4: vegetables and sauces stack up on the
// patty, the next button closes the burger with the bun top and hands over to the panel.
#include <gtest/gtest.h>

#include "engine/UserSettings.h"
#include "game/screens/SettingPanel.h"
#include "tests/game/kitchens/burger/BurgerViewTestSupport.h"

using namespace eng;
using burger_test::BurgerKitchen;

namespace {
constexpr int kVegetables = 1;
constexpr int kSauces = 2;
}  // namespace

class BurgerAssemblyPatty : public ::testing::TestWithParam<int> {};

TEST_P(BurgerAssemblyPatty, ThePattyOnTheBunIsTheOneFriedBefore) {
  BurgerKitchen k(4);  // the harness starts every shared variable afresh
  storeCookItm = GetParam();
  k.open();
  EXPECT_EQ(k.assembly().sittingPatty->picture(), "BMake_S4_Meat_" + std::to_string(GetParam()) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Burger, BurgerAssemblyPatty, ::testing::Range(1, 7),
                         [](const auto& param) { return "Patty" + std::to_string(param.param); });

TEST(BurgerAssembly, EachItemLandsTenHigherThanTheLastWhateverItsCategory) {
  BurgerKitchen k(4);
  EXPECT_TRUE(k.view->isTouchLocked());  // the category panel is on its way
  k.chooseCategory(kVegetables);
  k.placeItem(3);
  k.placeItem(1);
  k.closeItems();
  k.chooseCategory(kSauces);
  k.placeItem(1);
  k.closeItems();
  k.chooseCategory(kVegetables);
  k.placeItem(3);  // offered again: the same vegetable a second time
  k.h.advance(0.7);
  const auto& items = k.assembly().placedItems;
  ASSERT_EQ(items.size(), 4u);
  const char* pictures[] = {"BMake_S4_Use_Vegetable_3.png", "BMake_S4_Use_Vegetable_1.png", "BMake_S4_Use_Sauce_1.png",
                            "BMake_S4_Use_Vegetable_3.png"};
  const Vec2 anchors[] = {{686, 364}, {686, 364}, {679, 382}, {686, 364}};
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE("item " + std::to_string(i + 1));
    EXPECT_EQ(items[i]->picture(), pictures[i]);
    EXPECT_EQ(items[i]->position(), Vec2(anchors[i].x, anchors[i].y + 10.0f * static_cast<float>(i + 1)));
    EXPECT_EQ(items[i]->opacity(), 255);
  }
  EXPECT_EQ(k.assembly().stackHeight, 40);
  EXPECT_EQ(k.played("reset_sfx.mp3"), 4);
}

TEST(BurgerAssembly, ATouchThatMovesTenOrMoreOnTheItemListPlacesNothing) {
  BurgerKitchen k(4);
  k.chooseCategory(kVegetables);
  const Vec2 thumb = BurgerKitchen::at(k.itemThumb(5));
  k.h.drag({thumb, {thumb.x, thumb.y + 10}}, 0.2);
  k.h.advance(1);
  k.h.drag({thumb, {thumb.x + 8, thumb.y}}, 0.2);
  k.h.advance(1);
  k.h.drag({thumb, {thumb.x - 7, thumb.y - 7}}, 0.2);  // 9.9: still a tap
  ASSERT_EQ(k.assembly().placedItems.size(), 1u);
  EXPECT_EQ(k.assembly().stackHeight, 10);
  EXPECT_EQ(k.itemThumb(5)->opacity(), BurgerViewNew::kChosen);
}

TEST(BurgerAssembly, TheNextButtonShowsOnTheFirstItemOnceTheOtherCategoryIsOnTheBurger) {
  struct Case {
    int first, second;
  };
  for (Case c : {Case{kVegetables, kSauces}, Case{kSauces, kVegetables}}) {
    SCOPED_TRACE("first category " + std::to_string(c.first));
    BurgerKitchen k(4);
    k.chooseCategory(c.first);
    k.placeItem(2);
    k.placeItem(4);
    k.placeItem(6);
    EXPECT_EQ(k.view->nextButton()->opacity(), 0);
    k.closeItems();
    k.chooseCategory(c.first);  // the same category again: still no next button
    k.placeItem(2);
    EXPECT_EQ(k.view->nextButton()->opacity(), 0);
    k.closeItems();
    k.chooseCategory(c.second);
    EXPECT_EQ(k.view->nextButton()->opacity(), 0);
    k.placeItem(1);
    EXPECT_EQ(k.view->nextButton()->opacity(), 255);
  }
}

TEST(BurgerAssembly, TheNextButtonClosesTheBurgerOnTheStackAndHandsTheLevelOver) {
  BurgerKitchen k(4);
  whichLevel = 4;
  isShoppingView = false;
  ASSERT_FALSE(userSettings().getBool(levelOpenKey(4)));
  k.chooseCategory(kSauces);
  k.placeItem(3);
  k.placeItem(2);
  k.closeItems();
  k.chooseCategory(kVegetables);
  k.placeItem(6);
  ASSERT_EQ(k.view->nextButton()->opacity(), 255);
  Sprite* panelNext = k.view->panel()->nextButton();
  EXPECT_FALSE(panelNext->isVisible());
  k.h.tap(burger_test::kNext);
  k.h.advance(0.55);
  EXPECT_EQ(CountBurgerView, 4);
  k.h.advance(0.1);  // the bounce is over
  EXPECT_EQ(CountBurgerView, 5);
  EXPECT_EQ(k.h.effectsPlayed().back(), "Tool Entry & Exit 1.mp3");
  EXPECT_FALSE(k.assembly().itemDone->isVisible());
  EXPECT_EQ(whichLevel, 4);  // not before the bun top lands
  k.h.advance(0.5);
  EXPECT_EQ(k.assembly().bunTop->position(), Vec2(677, 410 + 30));
  EXPECT_EQ(whichLevel, 5);
  EXPECT_TRUE(isShoppingView);
  EXPECT_TRUE(userSettings().getBool(levelOpenKey(4)));
  EXPECT_TRUE(panelNext->isVisible());
  EXPECT_TRUE(panelNext->isRunningAction());
  EXPECT_EQ(k.played("ending particle.mp3"), 1);
  EXPECT_GT(k.assembly().itemPanel->position().x, 1400);
  EXPECT_GT(k.assembly().categoryPanel->position().x, 1400);
  // The kitchen stays under the panel; its next button is spent.
  k.h.advance(2);
  EXPECT_EQ(k.h.screen(), "BurgerViewNew");
  EXPECT_EQ(k.view->nextButton()->opacity(), 0);
  k.h.tap(burger_test::kNext);
  k.h.advance(1);
  EXPECT_EQ(whichLevel, 5);
  EXPECT_EQ(CountBurgerView, 5);
}

TEST(BurgerAssembly, AScrollBegunWhileThePanelComesInPlacesNothingWhenItEndsOnAThumb) {
  BurgerKitchen k(4);
  Sprite* vegetables = k.categoryThumb(kVegetables);
  ASSERT_TRUE(k.waitUntil([&] { return k.ready(vegetables) && !k.view->isTouchLocked() && !k.assembly().categoryPanel->isRunningAction(); }));
  const Vec2 category = BurgerKitchen::at(vegetables);
  k.h.tap(category);
  ASSERT_TRUE(k.view->isTouchLocked());
  // The finger goes down far below while the item panel is on its way, and slides up to end
  // on the thumb that now lies where the category was: a scroll, not a tap.
  k.h.touchDown({category.x, category.y - 200});
  k.h.step();
  ASSERT_TRUE(k.panelIn(k.assembly().itemPanel, k.assembly().itemList));
  ASSERT_TRUE(k.view->touches(k.itemThumb(4), category));
  k.h.touchMove(category);
  k.h.step();
  k.h.touchUp(category);
  k.h.step();
  EXPECT_TRUE(k.assembly().placedItems.empty());
  EXPECT_EQ(k.itemThumb(4)->opacity(), 255);
}
