// The supermarket's shelves and vegetable table: the random list, the thought bubble, the hand,
// drops into the trolley and the walks between the sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/GlobalVariables.h"
#include "game/screens/SettingPanel.h"
#include "tests/game/shop/ShopingViewTesting.h"

using namespace eng;
using shop_testing::Shop;

namespace {
bool isPermutationOf1To(const std::vector<int>& ids, int n) {
  std::vector<int> sorted = ids;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < n; ++i)
    if (sorted.size() != static_cast<size_t>(n) || sorted[i] != i + 1) return false;
  return true;
}

struct Lists {
  std::vector<int> shelves, vegetables;
};
Lists listsFor(std::optional<unsigned> clockReading) {
  Shop s(clockReading);
  return {s.list().shelfList, s.list().vegetableList};
}

// The larger side of the bubble picture as drawn, in the bubble's units.
float bubbleFit(const Sprite* item) {
  Size s = item->contentSize();
  return std::max(s.width, s.height) * item->scale();
}
}  // namespace

TEST(Supermarket, OpensOnTheShelvesWithTheShopperAtHomeAndTheNextButtonShown) {
  Shop s;
  EXPECT_FALSE(isShoppingView);
  EXPECT_EQ(s.list().wanting, shop::ShoppingStage::kNothingWanted);
  EXPECT_EQ(s.view->shopContainer()->position(), Vec2(0, 0));
  EXPECT_EQ(s.view->shopCharacter()->position(), Vec2(362, 354));
  size_t shelfSprites = 0;
  for (int k = 1; k <= ShopingView::kShelfKinds; ++k) shelfSprites += s.list().shelfItems[k - 1].size();
  EXPECT_EQ(shelfSprites, 41u);
  EXPECT_EQ(s.list().shelfItems[5 - 1].size(), 2u);
  // The shop table scrolls with the shop and refreshes the banner allowance.
  EXPECT_EQ(s.view->bannerCarrier()->parent(), s.view->shopContainer());
  EXPECT_EQ(s.view->bannerCarrier()->position(), Vec2(700, 406));
  EXPECT_TRUE(s.view->bannerCarrier()->isRunningAction());
  EXPECT_TRUE(s.view->panel()->nextButton()->isVisible());
  EXPECT_EQ(Shop::at(s.view->shopDragItem()), ShopingView::kParked);
}

TEST(ShoppingList, ASeedDrawsTheSameListOnEveryStandardLibrary) {
  // Worked out by hand from the documented draw (minimal-standard generator, rejection, modulo),
  // not by running the game: an Android build must draw these same lists.
  struct Case {
    unsigned reading;
    std::vector<int> shelves, vegetables;
  };
  const Case cases[] = {
      {7, {7, 11, 4, 10, 9, 12, 8, 6, 1, 2, 3, 13, 5, 14}, {1, 2, 6, 7, 9, 11, 8, 4, 10, 12, 3, 5}},
      {123456789, {10, 6, 13, 12, 9, 1, 8, 4, 3, 2, 5, 7, 11, 14}, {6, 3, 9, 10, 7, 8, 1, 5, 2, 4, 11, 12}},
  };
  for (const Case& c : cases) {
    Lists l = listsFor(c.reading);
    EXPECT_EQ(l.shelves, c.shelves) << c.reading;
    EXPECT_EQ(l.vegetables, c.vegetables) << c.reading;
  }
}

TEST(ShoppingList, DiffersBetweenClockSeedsAndAlwaysWantsThreeDifferentKindsOfEach) {
  std::set<std::vector<int>> shelfLists, vegetableLists;
  const unsigned readings[] = {7, 42, 1000001, 1000002, 987654321u};
  for (unsigned reading : readings) {
    Lists l = listsFor(reading);
    SCOPED_TRACE(reading);
    // Every kind once: the three wishes of each section are three different kinds.
    EXPECT_TRUE(isPermutationOf1To(l.shelves, ShopingView::kShelfKinds));
    EXPECT_TRUE(isPermutationOf1To(l.vegetables, ShopingView::kVegetableKinds));
    shelfLists.insert(l.shelves);
    vegetableLists.insert(l.vegetables);
  }
  EXPECT_EQ(shelfLists.size(), std::size(readings));
  EXPECT_EQ(vegetableLists.size(), std::size(readings));
  EXPECT_EQ(listsFor(42).shelves, listsFor(42).shelves);  // a set reading repeats its list
}

TEST(ShoppingList, TheClockReadingIsTakenModuloTwoToThe31MinusOneWithZeroReadAsOne) {
  // 2^31 - 1 and 2^32 - 1 leave 0 and 1; 2^31 leaves 1: all give seed 1.
  Lists one = listsFor(1);
  for (unsigned reading : {2147483647u, 2147483648u, 4294967295u}) {
    SCOPED_TRACE(reading);
    EXPECT_EQ(listsFor(reading).shelves, one.shelves);
    EXPECT_EQ(listsFor(reading).vegetables, one.vegetables);
  }
}

TEST(ShoppingList, TheClockGivesANewListWhenNoReadingIsSet) {
  std::set<std::vector<int>> lists;
  for (int visit = 0; visit < 3; ++visit) lists.insert(listsFor(std::nullopt).shelves);
  EXPECT_GE(lists.size(), 2u);
}

TEST(ThoughtBubble, TheFirstWishComesAfterTwoSecondsWithTheHandFromItsShelfToTheTrolley) {
  Shop s;
  s.h.advance(1.9);
  EXPECT_FLOAT_EQ(s.view->thinkBubble()->scale(), 0.0f);
  EXPECT_EQ(s.list().wanting, shop::ShoppingStage::kNothingWanted);
  ASSERT_TRUE(s.waitUntil([&] { return s.list().wanting == shop::ShoppingStage::kShelves; }, 0.2));
  const int wanted = s.list().shelfList[0];
  EXPECT_EQ(s.view->thinkItem()->tag(), wanted);
  EXPECT_EQ(s.view->thinkItem()->picture(), ShopingView::shelfPicture(wanted));
  EXPECT_EQ(s.list().wishesInSection, 1);
  // The hand starts at the kind's first listed sprite and slides to trolley place 1.
  EXPECT_TRUE(s.hand()->isRunningAction());
  EXPECT_EQ(s.hand()->position(), Shop::at(s.shopping().shelfItem(wanted, 0)));
  s.h.advance(1.0);
  EXPECT_LT(s.hand()->position().distance(Shop::at(s.view->trolleySlot(0))), 10.0f);
  // The bubble pops: 1.1 and back to 1.
  EXPECT_FLOAT_EQ(s.view->thinkBubble()->scale(), 1.0f);
}

TEST(ThoughtBubble, FitsAWideAndATallPictureTo85ByItsLargerSide) {
  bool sawWide = false, sawTall = false;
  for (unsigned k = 0; k < 60 && !(sawWide && sawTall); ++k) {
    Shop s(123456789u + k * 7654321u);  // clock-like readings: small seeds all start alike
    s.h.advance(2.3);
    const Sprite* item = s.view->thinkItem();
    Size size = item->contentSize();
    SCOPED_TRACE(item->picture());
    EXPECT_NEAR(bubbleFit(item), 85.0f, 1e-3);
    (size.width > size.height ? sawWide : sawTall) = true;
  }
  EXPECT_TRUE(sawWide);
  EXPECT_TRUE(sawTall);
}

TEST(Trolley, TheWantedShelfItemDropsWhileTheFingerMovesAndTheNextIsAskedFor) {
  Shop s;
  s.h.advance(2.05);
  const int wanted = s.list().shelfList[0];
  Node* item = s.wantedOnDisplay();
  s.h.touchDown(Shop::at(item));
  s.h.step();
  EXPECT_EQ(s.list().held, wanted);
  EXPECT_FALSE(item->isVisible());
  EXPECT_EQ(s.view->shopDragItem()->picture(), ShopingView::shelfPicture(wanted));
  EXPECT_FALSE(s.hand()->isRunningAction());  // lifting hides the hand
  s.h.touchMove(s.trolley());
  s.h.step();
  // Dropped before the finger is lifted.
  EXPECT_EQ(s.list().held, 0);
  EXPECT_TRUE(s.view->trolleySlot(0)->isVisible());
  EXPECT_EQ(s.view->trolleySlot(0)->tag(), wanted);
  EXPECT_EQ(s.view->trolleySlot(0)->picture(), ShopingView::shelfPicture(wanted));
  EXPECT_EQ(Shop::at(s.view->shopDragItem()), ShopingView::kParked);
  s.h.touchUp(s.trolley());
  s.h.advance(0.25);
  EXPECT_FALSE(item->isVisible());  // it is in the trolley now
  EXPECT_NEAR(s.view->trolleySlot(0)->scale(), 0.9f, 1e-3);
  EXPECT_EQ(s.view->thinkItem()->tag(), s.list().shelfList[1]);
  EXPECT_EQ(s.list().wishesInSection, 2);
  EXPECT_FALSE(s.hand()->isRunningAction());  // no hand for the section's second item
}

TEST(Trolley, AWrongItemDoesNotDropAndGoesBackToItsShelfWithTheHandShowingTheWantedOne) {
  Shop s;
  s.h.advance(2.05);
  const int wanted = s.view->thinkItem()->tag();
  const int wrong = wanted == 5 ? 6 : 5;  // kind 5, with its two sprites, like any other
  Sprite* item = s.shopping().shelfItem(wrong, 1);
  s.h.touchDown(Shop::at(item));
  s.h.step();
  ASSERT_EQ(s.list().held, wrong);
  s.h.touchMove(s.trolley());
  s.h.step();
  EXPECT_EQ(s.trolleyItems(), 0);
  EXPECT_EQ(s.list().held, wrong);
  s.h.touchUp(s.trolley());
  s.h.step();
  EXPECT_TRUE(item->isVisible());
  EXPECT_EQ(s.list().held, 0);
  EXPECT_EQ(Shop::at(s.view->shopDragItem()), ShopingView::kParked);
  EXPECT_TRUE(s.hand()->isRunningAction());
  EXPECT_LT(s.hand()->position().distance(Shop::at(s.shopping().shelfItem(wanted, 0))), 20.0f);
  EXPECT_EQ(s.list().wishesInSection, 1);
}

TEST(Trolley, NothingDropsInTheFirstTwoSecondsAndReleasingPutsItBackWithoutAHand) {
  Shop s;
  s.h.advance(0.5);
  const int firstWish = s.list().shelfList[0];
  Sprite* item = s.shopping().shelfItem(firstWish, 0);
  s.h.touchDown(Shop::at(item));
  s.h.step();
  ASSERT_EQ(s.list().held, firstWish);
  for (int f = 0; f < 10; ++f) {
    s.h.touchMove(s.trolley() + Vec2{static_cast<float>(f), 0});
    s.h.step();
  }
  EXPECT_EQ(s.trolleyItems(), 0);
  s.h.touchUp(s.trolley());
  s.h.step();
  EXPECT_TRUE(item->isVisible());
  EXPECT_FALSE(s.hand()->isRunningAction());
  EXPECT_EQ(s.hand()->position(), Hand_Indication::kOffScreen);
}

TEST(Trolley, AfterTheThirdShelfItemTheShopperWalksSixSecondsAndTheFirstVegetableIsAskedWithTheHand) {
  Shop s;
  s.h.advance(2.05);
  for (int i = 0; i < 3; ++i) s.dropWantedIntoTrolley();
  EXPECT_EQ(s.trolleyItems(), 3);
  EXPECT_FALSE(s.view->thinkBubble()->isVisible());
  EXPECT_FLOAT_EQ(s.view->thinkBubble()->scale(), 0.0f);
  EXPECT_EQ(s.list().wanting, shop::ShoppingStage::kShelves);

  s.h.advance(0.5 + 3.0);  // halfway through the walk
  EXPECT_NEAR(s.view->shopCharacter()->position().x, 362 + 500, 12);
  EXPECT_EQ(s.view->shopContainer()->position().x, 0);
  s.h.advance(2.9);  // the walk's last frames
  EXPECT_EQ(s.view->shopContainer()->position().x, 0);
  EXPECT_GT(s.view->shopCharacter()->position().x, 1300);
  s.h.advance(0.2);  // the view jumps to the vegetable table, the shopper is back home
  EXPECT_EQ(s.view->shopContainer()->position().x, -1400);
  EXPECT_EQ(s.view->shopCharacter()->position(), Vec2(362, 354));
  EXPECT_EQ(s.list().wanting, shop::ShoppingStage::kShelves);
  s.h.advance(0.4);
  const int vegetable = s.list().vegetableList[0];
  EXPECT_EQ(s.list().wanting, shop::ShoppingStage::kVegetables);
  EXPECT_EQ(s.view->thinkItem()->tag(), vegetable);
  EXPECT_EQ(s.view->thinkItem()->picture(), ShopingView::vegBubblePicture(vegetable));
  EXPECT_NEAR(bubbleFit(s.view->thinkItem()), 85.0f, 1e-3);
  EXPECT_TRUE(s.hand()->isRunningAction());
  // 0.4 s into its 1 s move from the vegetable to the trolley: still on the vegetable's end of it
  // (how far it got depends on which vegetable the list drew).
  const Vec2 crate = Shop::at(s.shopping().vegetable(vegetable));
  EXPECT_LT(s.hand()->position().distance(crate), 0.25f * crate.distance(s.trolley()));
}

TEST(Trolley, DuringTheWalkShelfItemsLiftButNoneDrops) {
  Shop s;
  s.h.advance(2.05);
  for (int i = 0; i < 3; ++i) s.dropWantedIntoTrolley();
  s.h.advance(1.0);
  // Even another sprite of the kind the bubble last named: the bubble is gone.
  const int kind = s.view->thinkItem()->tag();
  Sprite* item = s.shopping().shelfItem(kind, 0);
  ASSERT_TRUE(item->isVisible());
  s.h.touchDown(Shop::at(item));
  s.h.step();
  EXPECT_EQ(s.list().held, kind);
  s.h.touchMove(s.trolley());
  s.h.step();
  s.h.touchUp(s.trolley());
  s.h.step();
  EXPECT_EQ(s.trolleyItems(), 3);
  EXPECT_TRUE(item->isVisible());
}

TEST(Trolley, AShelfItemHeldThroughTheSectionChangeGoesBackAndDoesNotBecomeAVegetable) {
  Shop s;
  s.h.advance(2.05);
  for (int i = 0; i < 3; ++i) s.dropWantedIntoTrolley();
  s.h.advance(5.5);
  const int kind = s.list().vegetableList[0];  // the number of the first vegetable to come
  Sprite* item = s.shopping().shelfItem(kind, 0);
  ASSERT_TRUE(item->isVisible());
  s.h.touchDown(Shop::at(item));
  s.h.step();
  ASSERT_EQ(s.list().held, kind);
  s.h.advance(1.6);  // the view moves to the vegetables and the first one is asked for
  ASSERT_EQ(s.list().wanting, shop::ShoppingStage::kVegetables);
  EXPECT_EQ(s.list().held, 0);
  EXPECT_EQ(Shop::at(s.view->shopDragItem()), ShopingView::kParked);
  EXPECT_TRUE(item->isVisible());
  s.h.touchMove(s.trolley());
  s.h.step();
  s.h.touchUp(s.trolley());
  s.h.step();
  EXPECT_EQ(s.trolleyItems(), 3);
}

TEST(Trolley, AVegetableSharingTheLastShelfNumberDoesNotDropBeforeTheFirstVegetableWish) {
  unsigned reading = 1;
  while (listsFor(reading).shelves[2] > ShopingView::kVegetableKinds) ++reading;
  Shop s(reading);
  s.h.advance(2.05);
  for (int i = 0; i < 3; ++i) s.dropWantedIntoTrolley();
  s.h.advance(6.55);  // the view is on the vegetables; the bubble still names the last shelf item
  ASSERT_EQ(s.view->shopContainer()->position().x, -1400);
  ASSERT_EQ(s.list().wanting, shop::ShoppingStage::kShelves);
  const int lastShelf = s.view->thinkItem()->tag();
  s.h.touchDown(Shop::at(s.shopping().vegetable(lastShelf)));
  s.h.step();
  ASSERT_EQ(s.list().held, lastShelf);
  s.h.touchMove(s.trolley());
  s.h.step();
  EXPECT_EQ(s.trolleyItems(), 3);
  s.h.touchUp(s.trolley());
  s.h.step();
}

TEST(Trolley, AVegetableLeavesItsCrateOnTheTableAndCanBeLiftedAgainAfterAFailedDrag) {
  Shop s;
  s.h.advance(2.05);
  for (int i = 0; i < 3; ++i) s.dropWantedIntoTrolley();
  s.h.advance(7.05);
  const int wanted = s.list().vegetableList[0];
  const int wrong = s.list().vegetableList[5];
  Sprite* crate = s.shopping().vegetable(wrong);
  for (int tries = 0; tries < 2; ++tries) {
    s.h.touchDown(Shop::at(crate));
    s.h.step();
    EXPECT_EQ(s.list().held, wrong);
    EXPECT_TRUE(crate->isVisible());
    EXPECT_EQ(s.view->shopDragItem()->picture(), ShopingView::vegPackedPicture(wrong));
    s.h.touchMove(s.trolley());
    s.h.step();
    s.h.touchUp(s.trolley());
    s.h.step();
    EXPECT_EQ(s.trolleyItems(), 3);
    EXPECT_TRUE(s.hand()->isRunningAction());
    EXPECT_LT(s.hand()->position().distance(Shop::at(s.shopping().vegetable(wanted))), 20.0f);
  }
  s.dropWantedIntoTrolley();
  EXPECT_EQ(s.trolleyItems(), 4);
  EXPECT_EQ(s.view->trolleySlot(3)->tag(), wanted + ShopingView::kVegetableTag);
  EXPECT_EQ(s.view->trolleySlot(3)->picture(), ShopingView::vegPackedPicture(wanted));
  s.h.advance(0.25);
  EXPECT_NEAR(s.view->trolleySlot(3)->scale(), 0.5f, 1e-3);
  EXPECT_TRUE(s.shopping().vegetable(wanted)->isVisible());
}

TEST(Trolley, AfterTheThirdVegetableTheCheckoutBeginsAndTheViewJumpsToTheCounter) {
  Shop s;
  s.shopSixItems();
  EXPECT_EQ(s.trolleyItems(), 6);
  EXPECT_EQ(s.view->stageNumber(), ShopingView::kCheckout);  // at once, before the walk
  EXPECT_FALSE(s.view->thinkBubble()->isVisible());
  s.h.advance(6.55);
  EXPECT_EQ(s.view->shopContainer()->position().x, -2350);
  EXPECT_EQ(s.view->shopCharacter()->position(), Vec2(312, 304));
  EXPECT_FALSE(s.hand()->isRunningAction());
  s.h.advance(0.45);
  // The checkout hint: from trolley place 1 to the conveyor.
  EXPECT_TRUE(s.hand()->isRunningAction());
  EXPECT_LT(s.hand()->position().distance(Shop::at(s.view->trolleySlot(0))), 20.0f);
  s.h.advance(1.0);
  EXPECT_LT(s.hand()->position().distance(Shop::at(s.counter().conveyor)), 20.0f);
  // Nothing on the shelves or the table answers any more.
  s.h.tap(Shop::at(s.shopping().vegetable(1)));
  EXPECT_EQ(s.list().held, 0);
  EXPECT_EQ(s.counter().held, 0);
}

TEST(Trolley, TheDropZoneFollowsTheDrawnTrolleyUnderABanner) {
  Shop s;
  s.h.ads().setBannerHeightText("50");
  s.h.advance(2.05);
  ASSERT_FLOAT_EQ(s.view->scaleY(), 0.9f);
  s.h.drag({Shop::at(s.wantedOnDisplay()), s.trolley()}, 0.5);
  EXPECT_EQ(s.trolleyItems(), 1);
  // Far from the trolley nothing drops.
  s.h.drag({Shop::at(s.wantedOnDisplay()), {700, 150}}, 0.3);
  EXPECT_EQ(s.trolleyItems(), 1);
}
