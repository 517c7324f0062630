// The checkout counter: one trolley item at a time goes onto the scanner (beep, flash, a
// random price), the buy button moves it into the bag, and six bought items end the shopping.
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/screens/SettingPanel.h"
#include "game/shop/ShopingView.h"

using namespace eng;

namespace {
// The item places in the bag, in the bag's own coordinates.
const Vec2 kBagSlotPositions[ShopingView::kBagSlots] = {
    {55, 87}, {78, 77}, {103, 64}, {130, 70}, {145, 80}, {99, 81},
};
constexpr const char* kBarcodeName = "BarCode";
}  // namespace

void ShopingView::buildCounter() {
  auto at = [this](float x, float y) { return Vec2{static_cast<float>(counterOriginX_) + x, y}; };
  createSprite(shopContainer_, "SV_CashTable.png", at(865, 218), 1, 1, 0);
  createSprite(shopContainer_, "SV_CashPrinter.png", at(524, 163), 1, 1, 0);
  createSprite(shopContainer_, "SV_CashPrinterPage1.png", at(600, 273), 1, 1, 0);
  itemLayer_ = createSprite(shopContainer_, "SV_CashItemLayer.png", at(568, 401), 1, 1, 0);

  scanSpot_ = createSprite(shopContainer_, vegPackedPicture(1), at(560, 382), 1, 1, 0);
  scanSpot_->setAnchorPoint({0.5f, 0});
  scanSpot_->setVisible(false);

  createSprite(shopContainer_, "SV_CashItemScanner.png", at(699, 429), 1, 1, 2);
  scannerLight_ = createSprite(shopContainer_, "SV_CashItemScannerLight.png", at(607, 439), 1, 1, 2);
  scannerLight_->setVisible(false);

  createSprite(shopContainer_, "SV_CashMachine.png", at(915, 340), 1, 1, 0);
  Sprite* bag = createSprite(shopContainer_, "SV_CashItemBag.png", at(1142, 435), 1, 1, 0);
  Size bagSize = bag->contentSize();
  createSprite(bag, "SV_CashItemBagUp.png", {bagSize.width / 2, bagSize.height / 2}, 1, 1, 2);
  for (int i = 0; i < kBagSlots; ++i) {
    bagSlots_[i] = createSprite(bag, vegPackedPicture(i + 1), kBagSlotPositions[i], 0.5f, 0.5f, 0);
    bagSlots_[i]->setVisible(false);
  }

  buyButton_ = createSprite(shopContainer_, "SV_CashItemBuy.png", at(1224, 229), 1, 1, 2);
  buyButton_->setVisible(false);

  auto price = Label::createWithSystemFont(format("$%d", 10), "Arial Rounded MT Bold", 40);
  price->setColor({0, 0, 0});
  price->setPosition(at(895, 445));
  price->setVisible(false);
  priceLabel_ = price.get();
  shopContainer_->addChild(price, 0);
}

void ShopingView::checkoutBegan() {
  if (hits(buyButton_) && !buyButton_->isRunningAction()) {  // not while it squashes in
    buy();
    return;
  }
  if (scanSpot_->isVisible()) return;  // one item on the scanner at a time
  for (int i = 0; i < kTrolleySlots; ++i) {
    Sprite* slot = trolleySlots_[i];
    if (!hits(slot)) continue;
    TapSound();
    hint()->HideHand();
    hint()->HideArrow();
    int tag = slot->tag();
    dragItem_->setPicture(pictureOfTag(tag));
    dragItem_->setTag(i);  // the place it came from
    dragItem_->setPosition(touchPoint);
    slot->setVisible(false);
    pickedItemId_ = tag;
    return;
  }
}

// The scan radius is measured in the layer's space, where the copy follows the finger; the
// scan spot is converted there too, so the zone stays on the drawn scanner under a banner.
void ShopingView::checkoutMoved() {
  dragItem_->setPosition(touchPoint);
  Vec2 spot = convertToNodeSpace(worldPosition(scanSpot_));
  if (dragItem_->position().distance(spot) < kScanRadius) scan();
}

void ShopingView::scan() {
  scanSpot_->runAction(Sequence::create(ScaleTo::create(0.1, 1.1f), ScaleTo::create(0.1, 1.0f)));
  hint()->Particle(inOverlay(scanSpot_), 0, false);
  parkDragItem();

  scanSpot_->setVisible(true);
  scanSpot_->setPicture(pictureOfTag(pickedItemId_));
  if (pickedItemId_ > kVegetableTag) {
    auto barcode = Sprite::create("SV_VegPakingBarcode.png");
    barcode->setIgnoreAnchorPointForPosition(true);  // lower-left corner at the spot's origin
    barcode->setPosition(0, 0);
    barcode->setName(kBarcodeName);
    scanSpot_->addChild(barcode);
  }
  Audio::instance().playEffect("ScaneSFX.mp3");

  scannerLight_->stopAllActions();
  scannerLight_->setVisible(true);
  scannerLight_->setOpacity(255);
  scannerLight_->runAction(Sequence::create(FadeTo::create(0.2, 150), FadeTo::create(0.2, 255), Hide::create(),
                                            CallFunc::create([this] { showPriceAndBuyButton(); })));
  pickedItemId_ = 0;
}

void ShopingView::showPriceAndBuyButton() {
  priceLabel_->setVisible(true);
  priceLabel_->setString(format("$%d", randomInt(10, 50)));  // any item, any price
  buyButton_->setVisible(true);
  Scale_In_out(buyButton_, 0, 1);
  hint()->Blink(inOverlay(buyButton_), 0, 0, 1, Hand_Indication::kForever);
}

void ShopingView::checkoutEnded() {
  // Not scanned: back to the very place it came from, without a hint.
  parkDragItem();
  trolleySlots_[static_cast<size_t>(dragItem_->tag())]->setVisible(true);
  pickedItemId_ = 0;
}

void ShopingView::buy() {
  TapSound();
  hint()->HideHand();
  hint()->HideArrow();
  TapEffect(buyButton_);

  for (Sprite* slot : bagSlots_) {
    if (slot->isVisible()) continue;
    slot->setPicture(scanSpot_->picture());
    slot->setVisible(true);
    float s = slot->scale();
    slot->runAction(Sequence::create(ScaleTo::create(0.1, s + 0.2f), ScaleTo::create(0.1, s)));
    hint()->Particle(inOverlay(slot), 0, false);
    break;
  }

  scanSpot_->setVisible(false);
  if (Node* barcode = scanSpot_->childByName(kBarcodeName)) barcode->removeFromParent();
  priceLabel_->setVisible(false);
  buyButton_->runAction(Sequence::create(DelayTime::create(0.2), Hide::create()));

  for (Sprite* slot : bagSlots_)
    if (!slot->isVisible()) return;
  ++shopStage_;
  runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([this] { viewComplete(); })));
}

void ShopingView::viewComplete() {
  ++shopStage_;
  handOverToPanel();        // the falling stars at the top centre, the panel's next button pulses
  isShoppingView = false;  // the next button leads to the loading screen and whichLevel's kitchen
}
