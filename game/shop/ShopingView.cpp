#include "game/shop/ShopingView.h"

#include "engine/Log.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/shop/CheckoutStage.h"
#include "game/shop/ShoppingStage.h"

using namespace eng;

namespace {
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {.frame = L::Frame::B,
          .level = 0,
          .hintHandle = &ClsObj_Hint,
          .hintZ = 10,
          .panelHandle = &Shopping_Setting,
          .panelZ = 50,
          .panelMove = L::PanelMove::MenuRightNextDown,
          .background = "SV_BG.png",
          .backgroundAtCentre = true,
          .carrier = L::Carrier::ShopTable,
          .next = L::NextStyle::None,
          .lock = L::Lock::None};
}

// The item places in the trolley, in the shopper's own coordinates.
const Vec2 kTrolleySlotPositions[ShopingView::kTrolleySlots] = {
    {328, 203}, {356, 200}, {390, 200}, {314, 205}, {408, 195}, {418, 197},
};

}  // namespace

std::string ShopingView::shelfPicture(int kind) { return format("SV_Shop1Item_%d.png", kind); }
std::string ShopingView::vegTablePicture(int kind) { return format("SV_VegTableItem%d.png", kind); }
std::string ShopingView::vegBubblePicture(int kind) { return format("SV_Shop2Item_%d.png", kind); }
std::string ShopingView::vegPackedPicture(int kind) { return format("SV_VegPakingItem%d.png", kind); }
std::string ShopingView::pictureOfTag(int tag) {
  return tag <= kVegetableTag ? shelfPicture(tag) : vegPackedPicture(tag - kVegetableTag);
}

ShopingView::ShopingView() : KitchenFrame(kitchenLook()) {
  // The next step after shopping is the kitchen, through the loading screen.
  isShoppingView = false;
  // The shop's next button is the completion panel's: the stages end through the shop's own
  // steps (the last vegetable moves on to the checkout; the sixth buy ends the shopping).
  declareStages<ShopingView>({{.stage = kShopping, .object = stageObject<shop::ShoppingStage>},
                              {.stage = kCheckout, .object = stageObject<shop::CheckoutStage>}});
}

// The frame builds the overlay, the panel, the input, the background, (through shopTableParent)
// the container with the shop table, and the shopping's shelves and vegetable table. The
// counter, the shopper and the carried copy stand from the start too.
bool ShopingView::init() {
  if (!KitchenFrame::init()) return false;
  stageOf<shop::CheckoutStage>()->build();
  buildShopper();
  dragItem_ = createSprite(this, shelfPicture(1), kParked, 1, 1, 10);
  dragItem_->setTag(0);
  setViewRoot(shopContainer_);
  return true;
}

Node* ShopingView::shopTableParent() {
  if (!shopContainer_) {
    auto container = Layer::create();
    container->setPosition(0, 0);
    shopContainer_ = container.get();
    addChild(container, 0);
  }
  return shopContainer_;
}

void ShopingView::buildShopper() {
  shopCharacter_ = createSprite(this, "SV_Character.png", kCharacterHome, 1, 1, 5);
  createSprite(shopCharacter_, "SV_CharacterTrollyUp.png", {340, 168}, 1, 1, 3);
  for (int i = 0; i < kTrolleySlots; ++i) {
    trolleySlots_[i] = createSprite(shopCharacter_, vegPackedPicture(i + 1), kTrolleySlotPositions[i], 0.5f, 0.5f, 0);
    trolleySlots_[i]->setVisible(false);
  }
  thinkBubble_ = createSprite(shopCharacter_, "SV_CharThinkingPopup.png", {126, 534}, 1, 1, 0);
  thinkBubble_->setAnchorPoint({0.1f, 0});
  thinkBubble_->setScale(0);  // scaled away, not hidden: it pops up with the first wish
  thinkItem_ = createSprite(thinkBubble_, shelfPicture(1), {109, 144}, 1, 1, 0);
}

bool ShopingView::hits(const Node* sprite, Vec2 point) const {
  return sprite && sprite->isVisible() && sprite->parent() && touches(sprite, point);
}

Rect ShopingView::trolleySlotBoxInLayer(const Sprite* slot) const {
  return shopCharacter_->nodeToParentTransform().applyRect(slot->boundingBox());
}

Vec2 ShopingView::worldPosition(const Node* node) { return worldPositionOf(node); }

Vec2 ShopingView::inOverlay(const Node* node) const { return hint()->convertToNodeSpace(worldPosition(node)); }

void ShopingView::parkDragItem() { dragItem_->setPosition(kParked); }
