#include "game/shop/ShopingView.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"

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

// The shelf positions of kinds 1..14, in container coordinates; kind 5 has two.
const std::vector<Vec2> kShelfPositions[ShopingView::kShelfKinds] = {
    {{432, 580}, {387, 583}, {337, 582}},  {{611, 581}, {561, 581}, {510, 581}},
    {{691, 577}, {757, 578}, {829, 577}},  {{884, 583}, {933, 580}, {980, 580}},
    {{1031, 576}, {1080, 575}},            {{336, 457}, {380, 457}, {426, 458}},
    {{487, 450}, {540, 450}, {592, 448}},  {{651, 454}, {701, 453}, {751, 453}},
    {{809, 453}, {865, 455}, {920, 453}},  {{973, 450}, {1027, 450}, {1083, 450}},
    {{334, 336}, {367, 334}, {402, 332}},  {{470, 341}, {540, 341}, {610, 340}},
    {{687, 340}, {760, 340}, {832, 340}},  {{903, 340}, {978, 340}, {1051, 340}},
};

// The vegetable of kind k sits at entry k - 1; x is measured from the vegetable section's edge.
const Vec2 kVegetableOffsets[ShopingView::kVegetableKinds] = {
    {402, 576}, {603, 575}, {804, 579}, {1007, 572}, {397, 468}, {604, 455},
    {802, 455}, {1005, 460}, {400, 338}, {601, 342}, {809, 337}, {1015, 340},
};

// The item places in the trolley, in the shopper's own coordinates.
const Vec2 kTrolleySlotPositions[ShopingView::kTrolleySlots] = {
    {328, 203}, {356, 200}, {390, 200}, {314, 205}, {408, 195}, {418, 197},
};

constexpr float kBubbleFit = 85;  // the bubble picture's larger side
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
  // One stage, the shop; its touches go where the shop's own state says (touchBegan and on).
  declareStages<ShopingView>({{.stage = 1, .build = &ShopingView::buildShop}});
}

// The frame has built the overlay, the panel, the input, the background and (through
// shopTableParent) the container with the shop table; the rest of the shop goes on here.
Node* ShopingView::shopTableParent() {
  if (!shopContainer_) {
    itemPosSetUp();
    auto container = Layer::create();
    container->setPosition(0, 0);
    shopContainer_ = container.get();
    addChild(container, 0);
  }
  return shopContainer_;
}

void ShopingView::buildShop() {
  shopTableParent();
  buildShelves();
  buildVegetableTable();
  buildCounter();
  buildCharacter();
  drawShoppingList();

  thinkBubble_ = createSprite(shopCharacter_, "SV_CharThinkingPopup.png", {126, 534}, 1, 1, 0);
  thinkBubble_->setAnchorPoint({0.1f, 0});
  thinkBubble_->setScale(0);  // scaled away, not hidden: it pops up with the first wish
  thinkItem_ = createSprite(thinkBubble_, shelfPicture(1), {109, 144}, 1, 1, 0);

  runAction(Sequence::create(DelayTime::create(2.0), CallFunc::create([this] { charThinkItem(); })));

  dragItem_ = createSprite(this, shelfPicture(1), kParked, 1, 1, 10);
  dragItem_->setTag(0);
  setViewRoot(shopContainer_);
}

void ShopingView::itemPosSetUp() {
  for (int k = 0; k < kShelfKinds; ++k) shelfItemPositions_[k] = kShelfPositions[k];
  vegItemPositions_.clear();
  for (Vec2 offset : kVegetableOffsets)
    vegItemPositions_.push_back({static_cast<float>(sectionWidth_) + offset.x, offset.y});
}

void ShopingView::buildShelves() {
  for (int kind = 1; kind <= kShelfKinds; ++kind) {
    for (Vec2 at : shelfItemPositions_[kind - 1])
      shelfItemSprites_[kind - 1].push_back(createSprite(shopContainer_, shelfPicture(kind), at, 1, 1, 0));
    shelfItemIds_.push_back(kind);
  }
}

void ShopingView::buildVegetableTable() {
  createSprite(shopContainer_, "SV_BGVegTable.png", {2100, 406}, 1, 1, 0);
  createSprite(shopContainer_, "SV_BGVegTableUp.png", {2105, 429}, 1, 1, 1);
  for (size_t i = 0; i < vegItemPositions_.size(); ++i) {
    int kind = static_cast<int>(i) + 1;
    vegItemSprites_.push_back(createSprite(shopContainer_, vegTablePicture(kind), vegItemPositions_[i], 1, 1, 0));
    vegItemIds_.push_back(kind);
  }
}

void ShopingView::buildCharacter() {
  shopCharacter_ = createSprite(this, "SV_Character.png", kCharacterHome, 1, 1, 5);
  createSprite(shopCharacter_, "SV_CharacterTrollyUp.png", {340, 168}, 1, 1, 3);
  for (int i = 0; i < kTrolleySlots; ++i) {
    trolleySlots_[i] = createSprite(shopCharacter_, vegPackedPicture(i + 1), kTrolleySlotPositions[i], 0.5f, 0.5f, 0);
    trolleySlots_[i]->setVisible(false);
  }
}

void ShopingView::charThinkItem() {
  if (thinkIndex_ >= kItemsPerSection) thinkIndex_ = 0;  // a new section begins

  thinkBubble_->stopAllActions();
  thinkBubble_->setScale(0);
  thinkBubble_->setVisible(true);
  thinkBubble_->runAction(Sequence::create(ScaleTo::create(0.1, 1.1f), ScaleTo::create(0.1, 1.0f)));

  int id;
  if (shopContainer_->position().x < 0) {
    shopStage_ = kVegetables;
    id = vegItemIds_[thinkIndex_];
    thinkItem_->setPicture(vegBubblePicture(id));
  } else {
    shopStage_ = kShelves;
    id = shelfItemIds_[thinkIndex_];
    thinkItem_->setPicture(shelfPicture(id));
  }
  thinkItem_->setTag(id);
  Size size = thinkItem_->contentSize();
  if (size.width > 0 && size.height > 0) thinkItem_->setScale(kBubbleFit / (size.width > size.height ? size.width : size.height));

  // The hand helps with each section's first item only (and again after a failed drag).
  if (thinkIndex_++ == 0) showHint(shopStage_);
}

void ShopingView::showHint(int stage) {
  const Node* from = nullptr;
  const Node* to = nullptr;
  switch (stage) {
    case kShelves:
      from = shelfItemSprite(thinkItem_->tag(), 0);
      to = trolleySlots_[0];
      break;
    case kVegetables:
      from = vegItemSprite(thinkItem_->tag());
      to = trolleySlots_[0];
      break;
    case kCheckout:
      from = trolleySlots_[0];
      to = itemLayer_;
      break;
    default:
      return;
  }
  hint()->OneWayMove(inOverlay(from), inOverlay(to), 0, 0, 1, Hand_Indication::kForever);
}

void ShopingView::touchBegan(Vec2) {
  if (shopStage_ == kCheckout) {
    checkoutBegan();
  } else if (isShelvesOnScreen()) {
    pickShelfItem();
  } else if (isVegetablesOnScreen()) {
    pickVegetable();
  }
  // Any item may be lifted, wanted or not: the drop decides.
}

void ShopingView::touchMoved(Vec2) {
  if (pickedItemId_ == 0) return;
  if (shopStage_ == kCheckout) {
    checkoutMoved();
  } else if (isShelvesOnScreen()) {
    dragIntoTrolley(false);
  } else if (isVegetablesOnScreen()) {
    dragIntoTrolley(true);
  }
}

void ShopingView::touchEnded(Vec2) {
  if (pickedItemId_ == 0) return;  // after a drop the release does nothing
  if (shopStage_ == kCheckout) {
    checkoutEnded();
  } else if (isShelvesOnScreen()) {
    releaseShelfItem();
  } else if (isVegetablesOnScreen()) {
    releaseVegetable();
  }
}

bool ShopingView::isShelvesOnScreen() const { return shopContainer_->position().x >= 0; }

bool ShopingView::isVegetablesOnScreen() const {
  float x = shopContainer_->position().x;
  return x > -2300 && x < 0;
}

bool ShopingView::hits(const Node* sprite) const {
  return sprite && sprite->isVisible() && sprite->parent() && touches(sprite, touchPoint);
}

Rect ShopingView::trolleySlotBoxInLayer(const Sprite* slot) const {
  return shopCharacter_->nodeToParentTransform().applyRect(slot->boundingBox());
}

Vec2 ShopingView::worldPosition(const Node* node) { return worldPositionOf(node); }

Vec2 ShopingView::inOverlay(const Node* node) const { return hint()->convertToNodeSpace(worldPosition(node)); }

void ShopingView::parkDragItem() { dragItem_->setPosition(kParked); }
