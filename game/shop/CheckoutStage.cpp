/*
 * Runs the counter as a cycle driven by touches and held together by two pieces of state: the held
 * tag and the visibility of the sprites. A press lifts an item out of the trolley, a move near
 * enough to the scan spot scans it, and the light's action sequence then reveals the price and the
 * buy button. Buying copies the scanned picture into the bag and frees the scanner for the next
 * press. Visible bag slots serve as the count of purchases, so filling the last one closes the
 * stage and schedules the hand-over to the panel.
 */
#include "game/shop/CheckoutStage.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/shop/ShopingView.h"

using namespace eng;

namespace shop {
namespace {
// The item places in the bag, in the bag's own coordinates.
const Vec2 kBagSlotPositions[CheckoutStage::kBagSlots] = {
    {55, 87}, {78, 77}, {103, 64}, {130, 70}, {145, 80}, {99, 81},
};
// Links scan(), which attaches the barcode under this name, to buy(), which finds and removes it.
constexpr const char* kBarcodeName = "BarCode";
}  // namespace

void CheckoutStage::build() {
  Node* container = kitchen().shopContainer();
  // Positions are written relative to the counter and shifted into container space: x 865 becomes
  // 2350 + 865 = 3215.
  auto at = [](float x, float y) { return Vec2{static_cast<float>(ShopingView::kCounterOriginX) + x, y}; };
  createSprite(container, "SV_CashTable.png", at(865, 218), 1, 1, 0);
  createSprite(container, "SV_CashPrinter.png", at(524, 163), 1, 1, 0);
  createSprite(container, "SV_CashPrinterPage1.png", at(600, 273), 1, 1, 0);
  view_.conveyor = createSprite(container, "SV_CashItemLayer.png", at(568, 401), 1, 1, 0);

  view_.scanSpot = createSprite(container, ShopingView::vegPackedPicture(1), at(560, 382), 1, 1, 0);
  // Anchored at the bottom middle, so the item keeps its foot in place while scan() pulses its
  // scale.
  view_.scanSpot->setAnchorPoint({0.5f, 0});
  view_.scanSpot->setVisible(false);

  createSprite(container, "SV_CashItemScanner.png", at(699, 429), 1, 1, 2);
  view_.scannerLight = createSprite(container, "SV_CashItemScannerLight.png", at(607, 439), 1, 1, 2);
  view_.scannerLight->setVisible(false);

  createSprite(container, "SV_CashMachine.png", at(915, 340), 1, 1, 0);
  Sprite* bag = createSprite(container, "SV_CashItemBag.png", at(1142, 435), 1, 1, 0);
  Size bagSize = bag->contentSize();
  createSprite(bag, "SV_CashItemBagUp.png", {bagSize.width / 2, bagSize.height / 2}, 1, 1, 2);
  for (int i = 0; i < kBagSlots; ++i) {
    // The picture set here is only a placeholder; buy() replaces it before the slot is shown.
    Sprite* slot = createSprite(bag, ShopingView::vegPackedPicture(i + 1), kBagSlotPositions[i], 0.5f, 0.5f, 0);
    slot->setVisible(false);
    view_.bag[static_cast<size_t>(i)] = slot;
  }

  view_.buyButton = createSprite(container, "SV_CashItemBuy.png", at(1224, 229), 1, 1, 2);
  view_.buyButton->setVisible(false);

  auto price = Label::createWithSystemFont(format("$%d", 10), "Arial Rounded MT Bold", 40);
  price->setColor({0, 0, 0});
  price->setPosition(at(895, 445));
  price->setVisible(false);
  view_.price = price.get();
  container->addChild(price, 0);
}

void CheckoutStage::hint(int) {
  ShopingView& shop = kitchen();
  // The trolley hangs on the shopper and the conveyor on the container, so both ends are converted
  // to overlay space before the hand can move between them.
  shop.hint()->OneWayMove(shop.inOverlay(shop.trolleySlot(0)), shop.inOverlay(view_.conveyor), 0, 0, 1,
                          Hand_Indication::kForever);
}

void CheckoutStage::began(Vec2 point) {
  if (view_.allBagged) return;
  ShopingView& shop = kitchen();
  // The running-action test also covers the 0.2 seconds in which a pressed button waits to hide;
  // without it a second tap would fill another slot with the same item.
  if (shop.hits(view_.buyButton, point) && !view_.buyButton->isRunningAction()) {  // not while it squashes in
    buy();
    return;
  }
  if (view_.scanSpot->isVisible()) return;  // one item on the scanner at a time
  for (int i = 0; i < ShopingView::kTrolleySlots; ++i) {
    Sprite* slot = shop.trolleySlot(i);
    if (!shop.hits(slot, point)) continue;
    TapSound();
    shop.hint()->HideHand();
    shop.hint()->HideArrow();
    int tag = slot->tag();
    shop.shopDragItem()->setPicture(ShopingView::pictureOfTag(tag));
    shop.shopDragItem()->setTag(i);  // the place it came from
    shop.shopDragItem()->setPosition(point);
    // Hiding the slot keeps its tag and picture, so ended() can restore the item just by showing
    // it again.
    slot->setVisible(false);
    view_.held = tag;
    return;
  }
}

// The scan radius is measured in the layer's space, where the copy follows the finger; the
// scan spot is converted there too, so the zone stays on the drawn scanner under a banner.
void CheckoutStage::moved(Vec2 point) {
  // scan() clears held while the finger may still be down, so later moves of the same touch must
  // not drag the parked copy back.
  if (view_.held == 0 || view_.allBagged) return;
  ShopingView& shop = kitchen();
  shop.shopDragItem()->setPosition(point);
  Vec2 spot = shop.convertToNodeSpace(ShopingView::worldPosition(view_.scanSpot));
  // The comparison is strict: at a distance of 99 the item is scanned, at exactly 100 it is not.
  if (shop.shopDragItem()->position().distance(spot) < kScanRadius) scan();
}

void CheckoutStage::scan() {
  ShopingView& shop = kitchen();
  Sprite* spot = view_.scanSpot;
  spot->runAction(Sequence::create(ScaleTo::create(0.1, 1.1f), ScaleTo::create(0.1, 1.0f)));
  shop.hint()->Particle(shop.inOverlay(spot), 0, false);
  shop.parkDragItem();

  spot->setVisible(true);
  spot->setPicture(ShopingView::pictureOfTag(view_.held));
  // Only vegetables get a barcode: tag 105 shows packed picture 5 with one, shelf tag 14 shows its
  // shelf picture without.
  if (view_.held > ShopingView::kVegetableTag) {
    auto barcode = Sprite::create("SV_VegPakingBarcode.png");
    barcode->setIgnoreAnchorPointForPosition(true);  // lower-left corner at the spot's origin
    barcode->setPosition(0, 0);
    barcode->setName(kBarcodeName);
    spot->addChild(barcode);
  }
  Audio::instance().playEffect("ScaneSFX.mp3");

  Sprite* light = view_.scannerLight;
  light->stopAllActions();
  light->setVisible(true);
  light->setOpacity(255);
  // The price and button wait for the end of the flash, 0.4 seconds after the scan; until then the
  // visible scan spot blocks another pick-up.
  light->runAction(Sequence::create(FadeTo::create(0.2, 150), FadeTo::create(0.2, 255), Hide::create(),
                                    CallFunc::create([this] { showPriceAndBuyButton(); })));
  // Cleared last, because the picture and the barcode test above still read the tag.
  view_.held = 0;
}

void CheckoutStage::showPriceAndBuyButton() {
  view_.price->setVisible(true);
  view_.price->setString(format("$%d", randomInt(10, 50)));  // any item, any price
  view_.buyButton->setVisible(true);
  Scale_In_out(view_.buyButton, 0, 1);
  kitchen().hint()->Blink(kitchen().inOverlay(view_.buyButton), 0, 0, 1, Hand_Indication::kForever);
}

void CheckoutStage::ended(Vec2) {
  if (view_.held == 0 || view_.allBagged) return;  // after a scan the release does nothing
  // Not scanned: back to the very place it came from, without a hint.
  ShopingView& shop = kitchen();
  shop.parkDragItem();
  // Parking changes only the copy's position, so its tag still holds the slot index stored by
  // began().
  shop.trolleySlot(shop.shopDragItem()->tag())->setVisible(true);
  view_.held = 0;
}

void CheckoutStage::buy() {
  ShopingView& shop = kitchen();
  TapSound();
  shop.hint()->HideHand();
  shop.hint()->HideArrow();
  TapEffect(view_.buyButton);

  for (Sprite* slot : view_.bag) {
    if (slot->isVisible()) continue;
    slot->setPicture(view_.scanSpot->picture());
    slot->setVisible(true);
    // The pulse is relative to the slot's own scale and ends on it, for example 0.5 to 0.7 and
    // back.
    float s = slot->scale();
    slot->runAction(Sequence::create(ScaleTo::create(0.1, s + 0.2f), ScaleTo::create(0.1, s)));
    shop.hint()->Particle(shop.inOverlay(slot), 0, false);
    break;
  }

  view_.scanSpot->setVisible(false);
  // A barcode left behind would show on the next item scanned, even one from the shelves; shelf
  // items have none to remove.
  if (Node* barcode = view_.scanSpot->childByName(kBarcodeName)) barcode->removeFromParent();
  view_.price->setVisible(false);
  view_.buyButton->runAction(Sequence::create(DelayTime::create(0.2), Hide::create()));

  for (Sprite* slot : view_.bag)
    if (!slot->isVisible()) return;
  // Set before the one-second delay, so touches during the wait are already refused.
  view_.allBagged = true;
  shop.runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([this] { shoppingDone(); })));
}

void CheckoutStage::shoppingDone() {
  kitchen().handOverToPanel();  // the falling stars at the top centre, the panel's next button pulses
  isShoppingView = false;       // the next button leads to the loading screen and whichLevel's kitchen
}

}  // namespace shop
