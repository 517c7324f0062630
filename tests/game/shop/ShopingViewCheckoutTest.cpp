// The supermarket's checkout: one item at a time on the scanner, the barcode, the price, the
// buy button, the bag, and the way out through the completion panel's next button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Assets.h"
#include "engine/Label.h"
#include "game/GlobalVariables.h"
#include "game/screens/SettingPanel.h"
#include "tests/game/shop/ShopingViewTesting.h"

using namespace eng;
using shop_testing::Shop;

namespace {
// Searches the whole list of recorded effects, so it tells that a sound was played but not when.
// To pin down a moment, check for false just before it and true just after, as the test of the
// falling stars does.
bool played(const Shop& s, const std::string& sound) {
  auto all = s.h.effectsPlayed();
  return std::find(all.begin(), all.end(), sound) != all.end();
}

// Turns "$35" into 35. Text without a leading dollar sign, or with nothing after it, gives -1,
// which fails the lower bound of 10 in the price test.
int priceShown(const Shop& s) {
  const std::string& text = s.counter().price->string();
  return text.size() > 1 && text[0] == '$' ? std::stoi(text.substr(1)) : -1;
}

// The scan spot's position in the layer, where the carried copy is measured.
Vec2 scanSpotInLayer(const Shop& s) { return s.view->convertToNodeSpace(Shop::at(s.counter().scanSpot)); }
}  // namespace

TEST(Checkout, OnlyOneItemCanBeOnTheScanner) {
  Shop s;
  s.reachCheckout();
  // Taken before the scan, so the picture on the scanner can be checked against the item that left
  // the trolley.
  const int tag = s.view->trolleySlot(0)->tag();
  EXPECT_EQ(s.scanFromTrolley(0), 0);
  EXPECT_TRUE(s.counter().scanSpot->isVisible());
  EXPECT_EQ(s.counter().scanSpot->picture(), ShopingView::pictureOfTag(tag));
  // A held of 0 means nothing is being carried: once scanned, the item is shown by scanSpot, and
  // the dragged copy goes back to its parking place.
  EXPECT_EQ(s.counter().held, 0);
  EXPECT_EQ(Shop::at(s.view->shopDragItem()), ShopingView::kParked);
  EXPECT_TRUE(played(s, "ScaneSFX.mp3"));
  EXPECT_EQ(s.trolleyItems(), 5);
  // While the scanner holds an item, the trolley gives nothing.
  for (int slot = 1; slot < ShopingView::kTrolleySlots; ++slot) {
    // -1 means that no item was lifted. The touch is still released afterwards, so the next slot
    // starts with no finger down.
    EXPECT_EQ(s.liftFromTrolley(slot), -1);
    s.h.touchUp(Shop::at(s.view->trolleySlot(slot)));
    s.h.step();
  }
  EXPECT_EQ(s.trolleyItems(), 5);
  s.buyWhenReady();
  EXPECT_FALSE(s.counter().scanSpot->isVisible());
  EXPECT_EQ(s.scanFromTrolley(1), 1);  // the scanner is free again
}

// The order 0, 1, 3, 2 puts a vegetable between shelf items. A barcode left on scanSpot, which
// every scan shares, would show up either after the vegetable is bought or on the shelf item that
// follows.
TEST(Checkout, AVegetableShowsItsBarcodeUntilItIsBoughtAndAShelfItemHasNone) {
  Shop s;
  s.reachCheckout();
  for (int slot : {0, 1}) {
    s.scanFromTrolley(slot);
    EXPECT_EQ(s.counter().scanSpot->childByName("BarCode"), nullptr);
    s.buyWhenReady();
  }
  // Checks the premise first: a tag above kVegetableTag marks a vegetable, and the barcode checks
  // would mean nothing if slot 3 held a shelf item.
  ASSERT_GT(s.view->trolleySlot(3)->tag(), ShopingView::kVegetableTag);
  ASSERT_EQ(s.scanFromTrolley(3), 3);
  Node* barcode = s.counter().scanSpot->childByName("BarCode");
  ASSERT_NE(barcode, nullptr);
  EXPECT_EQ(dynamic_cast<Sprite*>(barcode)->picture(), "SV_VegPakingBarcode.png");
  EXPECT_EQ(barcode->boundingBox().origin, Vec2(0, 0));  // its lower-left at the spot's origin
  s.buyWhenReady();
  EXPECT_EQ(s.counter().scanSpot->childByName("BarCode"), nullptr);
  ASSERT_EQ(s.scanFromTrolley(2), 2);  // a shelf item next: no barcode left over
  EXPECT_EQ(s.counter().scanSpot->childByName("BarCode"), nullptr);
}

TEST(Checkout, EachScanFlashesThenShowsAPriceFrom10To50AndABuyButtonThatWaitsForItsSquash) {
  Shop s;
  s.reachCheckout();
  for (int bought = 1; bought <= 6; ++bought) {
    SCOPED_TRACE(bought);
    s.scanFromTrolley(s.firstTrolleyItem());
    EXPECT_TRUE(s.counter().scannerLight->isVisible());
    EXPECT_FALSE(s.counter().price->isVisible());
    EXPECT_FALSE(s.counter().buyButton->isVisible());
    // By 0.45 s the flash is over, and the price and the buy button have taken its place.
    s.h.advance(0.45);
    EXPECT_FALSE(s.counter().scannerLight->isVisible());
    EXPECT_TRUE(s.counter().price->isVisible());
    EXPECT_GE(priceShown(s), 10);
    EXPECT_LE(priceShown(s), 50);
    EXPECT_TRUE(s.counter().buyButton->isVisible());
    // The hand blinks on the buy button; a tap during its squash is ignored.
    EXPECT_LT(s.hand()->position().distance(Shop::at(s.counter().buyButton)), 1.0f);
    // Comes too early, while the button is still squashing, so the bag must stay at bought - 1.
    // The same tap 0.6 s later counts.
    s.h.tap(Shop::at(s.counter().buyButton));
    EXPECT_EQ(s.bagItems(), bought - 1);
    s.h.advance(0.6);
    s.h.tap(Shop::at(s.counter().buyButton));
    EXPECT_EQ(s.bagItems(), bought);
    EXPECT_FALSE(s.counter().price->isVisible());
    EXPECT_TRUE(s.counter().buyButton->isVisible());  // it hides 0.2 s later
    s.h.advance(0.25);
    EXPECT_FALSE(s.counter().buyButton->isVisible());
  }
}

TEST(Checkout, TheBagFillsInSlotOrderWhateverTheOrderOfTheItems) {
  Shop s;
  s.reachCheckout();
  for (int bought = 1; bought <= 6; ++bought) {
    SCOPED_TRACE(bought);
    // Reach for the last item in the trolley.
    int aim = ShopingView::kTrolleySlots - 1;
    while (!s.view->trolleySlot(aim)->isVisible()) --aim;
    // The slot that answered may differ from the one aimed at, so the picture is compared with the
    // lifted slot and not with aim.
    int lifted = s.scanFromTrolley(aim);
    ASSERT_GE(lifted, 0);
    const std::string picture = s.counter().scanSpot->picture();
    EXPECT_EQ(picture, ShopingView::pictureOfTag(s.view->trolleySlot(lifted)->tag()));
    s.buyWhenReady();
    // After the third buy, for example, slots 0 to 2 show and the later ones stay hidden,
    // whichever trolley slots the items came from.
    for (int i = 0; i < shop::CheckoutStage::kBagSlots; ++i) EXPECT_EQ(s.counter().bag[i]->isVisible(), i < bought) << i;
    EXPECT_EQ(s.counter().bag[bought - 1]->picture(), picture);
    s.h.advance(0.25);
    EXPECT_NEAR(s.counter().bag[bought - 1]->scale(), 0.5f, 1e-3);  // 0.5, 0.7, back to 0.5
  }
}

// The cases sit on both sides of the scan radius: 99 scans and 100 does not, so the limit itself
// counts as outside.
struct ShortCase {
  const char* name;
  float distance;  // from the scan spot, straight below it
  bool scanned;
};
class ReleasedNearTheScanner : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ReleasedNearTheScanner, ReturnsToItsOwnSlotUnlessWithinTheScanRadius) {
  Shop s;
  s.reachCheckout();
  const int lifted = s.liftFromTrolley(2);
  ASSERT_GE(lifted, 0);
  const Vec2 from = Shop::at(s.view->trolleySlot(2));
  // The distance is taken off in the layer's own coordinates, where the radius is measured, and
  // only then turned into a world point for the touch. Subtracting it in world coordinates would
  // miss the limit if the layer were scaled.
  const Vec2 to = s.view->convertToWorldSpace(scanSpotInLayer(s) - Vec2{0, GetParam().distance});
  // Drags in 20 equal moves with a frame after each, as a finger would; the last one, 20/20, lands
  // exactly on the release point.
  for (int f = 1; f <= 20; ++f) {
    s.h.touchMove(from + (to - from) * (static_cast<float>(f) / 20));
    s.h.step();
  }
  s.h.touchUp(to);
  s.h.step();
  EXPECT_EQ(s.counter().scanSpot->isVisible(), GetParam().scanned);
  EXPECT_EQ(s.counter().held, 0);
  EXPECT_EQ(Shop::at(s.view->shopDragItem()), ShopingView::kParked);
  // A scan leaves just the lifted slot empty. After a drop that falls short, every slot shows
  // again, the lifted one included.
  for (int i = 0; i < ShopingView::kTrolleySlots; ++i)
    EXPECT_EQ(s.view->trolleySlot(i)->isVisible(), i != lifted || !GetParam().scanned) << i;
  if (!GetParam().scanned) {
    EXPECT_FALSE(s.hand()->isRunningAction());  // no hint after a short drop
  }
}
INSTANTIATE_TEST_SUITE_P(Checkout, ReleasedNearTheScanner,
                         ::testing::Values(ShortCase{"FarAway", 180, false}, ShortCase{"AtTheRadius", 100, false},
                                           ShortCase{"JustInside", 99, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Checkout, AfterTheSixthBuyTheStarsFallASecondLaterAndNextLeadsToTheLoadingScreen) {
  Shop s;
  // Level 1 decides the end of the test: the loading screen then leads to SweetCakeView.
  whichLevel = 1;
  s.reachCheckout();
  for (int bought = 1; bought <= 6; ++bought) {
    s.scanFromTrolley(s.firstTrolleyItem());
    s.buyWhenReady();
  }
  EXPECT_EQ(s.bagItems(), 6);
  // The sixth buy sets allBagged at once, while isDishDone and the next button's movement wait for
  // the stars. At 0.9 s nothing may have happened yet; at 1.05 s all of it must have.
  EXPECT_TRUE(s.counter().allBagged);
  EXPECT_FALSE(s.view->isDishDone());
  Sprite* next = s.view->panel()->nextButton();
  EXPECT_FALSE(next->isRunningAction());
  s.h.advance(0.9);
  EXPECT_FALSE(played(s, "ending particle.mp3"));
  s.h.advance(0.15);
  EXPECT_TRUE(played(s, "ending particle.mp3"));
  EXPECT_TRUE(s.view->isDishDone());
  EXPECT_TRUE(next->isVisible());
  EXPECT_TRUE(next->isRunningAction());
  EXPECT_FALSE(isShoppingView);
  // Nothing at the counter answers any more.
  s.h.tap(Shop::at(s.counter().buyButton));
  EXPECT_EQ(s.counter().held, 0);
  for (const std::string& name : Assets::instance().missing())  // sound files land later; pictures must not
    EXPECT_EQ(name.substr(name.size() - 4), ".mp3") << name;

  s.h.tap({1330, 468});
  EXPECT_TRUE(s.h.waitForScreen("LoadingScreen", 2));
  // Seven seconds cover the loading screen's 5 s bar and the change of scene after it.
  EXPECT_TRUE(s.h.waitForScreen("SweetCakeView", 7));
}
