#include "game/shop/ShoppingStage.h"

#include "engine/Actions.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"

using namespace eng;

namespace shop {
namespace {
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

constexpr float kBubbleFit = 85;  // the bubble picture's larger side
}  // namespace

void ShoppingStage::build() {
  buildShelves();
  buildVegetableTable();
  drawShoppingList(view_.shelfList, view_.vegetableList);
  kitchen().runAction(Sequence::create(DelayTime::create(2.0), CallFunc::create([this] { wishNextItem(); })));
}

void ShoppingStage::buildShelves() {
  Node* container = kitchen().shopContainer();
  for (int kind = 1; kind <= ShopingView::kShelfKinds; ++kind) {
    for (Vec2 at : kShelfPositions[kind - 1])
      view_.shelfItems[static_cast<size_t>(kind - 1)].push_back(
          createSprite(container, ShopingView::shelfPicture(kind), at, 1, 1, 0));
    view_.shelfList.push_back(kind);
  }
}

void ShoppingStage::buildVegetableTable() {
  Node* container = kitchen().shopContainer();
  createSprite(container, "SV_BGVegTable.png", {2100, 406}, 1, 1, 0);
  createSprite(container, "SV_BGVegTableUp.png", {2105, 429}, 1, 1, 1);
  for (int kind = 1; kind <= ShopingView::kVegetableKinds; ++kind) {
    Vec2 offset = kVegetableOffsets[kind - 1];
    Vec2 at{static_cast<float>(ShopingView::kSectionWidth) + offset.x, offset.y};
    view_.vegetables.push_back(createSprite(container, ShopingView::vegTablePicture(kind), at, 1, 1, 0));
    view_.vegetableList.push_back(kind);
  }
}

void ShoppingStage::wishNextItem() {
  if (view_.wishesInSection >= ShopingView::kItemsPerSection) view_.wishesInSection = 0;  // a new section begins

  Sprite* bubble = kitchen().thinkBubble();
  Sprite* item = kitchen().thinkItem();
  bubble->stopAllActions();
  bubble->setScale(0);
  bubble->setVisible(true);
  bubble->runAction(Sequence::create(ScaleTo::create(0.1, 1.1f), ScaleTo::create(0.1, 1.0f)));

  int id;
  if (kitchen().shopContainer()->position().x < 0) {
    view_.wanting = kVegetables;
    id = view_.vegetableList[static_cast<size_t>(view_.wishesInSection)];
    item->setPicture(ShopingView::vegBubblePicture(id));
  } else {
    view_.wanting = kShelves;
    id = view_.shelfList[static_cast<size_t>(view_.wishesInSection)];
    item->setPicture(ShopingView::shelfPicture(id));
  }
  item->setTag(id);
  Size size = item->contentSize();
  if (size.width > 0 && size.height > 0) item->setScale(kBubbleFit / (size.width > size.height ? size.width : size.height));

  // The hand helps with each section's first item only (and again after a failed drag).
  if (view_.wishesInSection++ == 0) hint(view_.wanting);
}

void ShoppingStage::hint(int section) {
  const Node* from = nullptr;
  switch (section) {
    case kShelves:
      from = shelfItem(kitchen().thinkItem()->tag(), 0);
      break;
    case kVegetables:
      from = vegetable(kitchen().thinkItem()->tag());
      break;
    default:
      return;
  }
  kitchen().hint()->OneWayMove(kitchen().inOverlay(from), kitchen().inOverlay(kitchen().trolleySlot(0)), 0, 0, 1,
                               Hand_Indication::kForever);
}

// Any item may be lifted, wanted or not: the drop decides.
void ShoppingStage::began(Vec2 point) {
  if (isShelvesOnScreen()) {
    pickShelfItem(point);
  } else if (isVegetablesOnScreen()) {
    pickVegetable(point);
  }
}

void ShoppingStage::moved(Vec2 point) {
  if (view_.held == 0) return;
  if (isShelvesOnScreen()) {
    dragIntoTrolley(point, false);
  } else if (isVegetablesOnScreen()) {
    dragIntoTrolley(point, true);
  }
}

void ShoppingStage::ended(Vec2) {
  if (view_.held == 0) return;  // after a drop the release does nothing
  if (isShelvesOnScreen()) {
    releaseShelfItem();
  } else if (isVegetablesOnScreen()) {
    releaseVegetable();
  }
}

bool ShoppingStage::isShelvesOnScreen() const { return kitchen().shopContainer()->position().x >= 0; }

bool ShoppingStage::isVegetablesOnScreen() const {
  float x = kitchen().shopContainer()->position().x;
  return x > -2300 && x < 0;
}

void ShoppingStage::pickShelfItem(Vec2 point) {
  ShopingView& shop = kitchen();
  for (int kind = 1; kind <= ShopingView::kShelfKinds && view_.held == 0; ++kind) {
    auto& sprites = view_.shelfItems[static_cast<size_t>(kind - 1)];
    // The last sprite of a kind is drawn on top: it is tried first.
    for (int i = static_cast<int>(sprites.size()) - 1; i >= 0; --i) {
      if (!shop.hits(sprites[static_cast<size_t>(i)], point)) continue;
      shop.hint()->HideHand();
      shop.hint()->HideArrow();
      TapSound();
      heldShelfIndex_ = i;
      view_.held = kind;
      sprites[static_cast<size_t>(i)]->setVisible(false);
      shop.shopDragItem()->setPicture(ShopingView::shelfPicture(kind));
      shop.shopDragItem()->setTag(kind);
      shop.shopDragItem()->setPosition(point);
      break;
    }
  }
}

void ShoppingStage::pickVegetable(Vec2 point) {
  ShopingView& shop = kitchen();
  for (int kind = 1; kind <= ShopingView::kVegetableKinds; ++kind) {
    if (!shop.hits(vegetable(kind), point)) continue;
    // The table keeps its picture: what is carried is the packed vegetable.
    shop.hint()->HideHand();
    shop.hint()->HideArrow();
    TapSound();
    view_.held = kind;
    shop.shopDragItem()->setPicture(ShopingView::vegPackedPicture(kind));
    shop.shopDragItem()->setTag(kind);
    shop.shopDragItem()->setPosition(point);
    return;
  }
}

// The drop happens while the finger moves, as soon as the copy touches a free trolley place,
// and only for the wanted item while the bubble shows it. The bubble is asked for vegetables
// too: in the half second between the view reaching the vegetables and the first wish, the
// bubble is hidden and still names the last shelf item, whose number a vegetable may share.
void ShoppingStage::dragIntoTrolley(Vec2 point, bool vegetable) {
  ShopingView& shop = kitchen();
  shop.shopDragItem()->setPosition(point);
  const Rect carried = shop.shopDragItem()->boundingBox();
  for (int i = 0; i < ShopingView::kTrolleySlots; ++i) {
    Sprite* slot = shop.trolleySlot(i);
    if (slot->isVisible() || !carried.intersectsRect(shop.trolleySlotBoxInLayer(slot))) continue;
    if (shop.thinkItem()->tag() != view_.held || !shop.thinkBubble()->isVisible()) continue;
    receiveInTrolley(slot, vegetable);
    afterTrolleyDrop(vegetable);
    return;
  }
}

void ShoppingStage::receiveInTrolley(Sprite* slot, bool vegetable) {
  kitchen().hint()->Particle(kitchen().inOverlay(slot), 0, false);
  slot->setVisible(true);
  if (vegetable) {
    slot->setPicture(ShopingView::vegPackedPicture(view_.held));
    slot->setTag(view_.held + ShopingView::kVegetableTag);
    slot->runAction(Sequence::create(ScaleTo::create(0.1, 0.7f), ScaleTo::create(0.1, 0.5f)));
  } else {
    // The picked shelf sprite stays hidden: it is in the trolley now.
    slot->setPicture(ShopingView::shelfPicture(view_.held));
    slot->setTag(view_.held);
    slot->runAction(Sequence::create(ScaleTo::create(0.1, 1.1f), ScaleTo::create(0.1, 0.9f)));
  }
  kitchen().parkDragItem();
}

void ShoppingStage::afterTrolleyDrop(bool vegetable) {
  view_.held = 0;
  if (view_.wishesInSection < ShopingView::kItemsPerSection) {
    wishNextItem();
    return;
  }
  // The section is done; after the vegetables the checkout begins at once.
  if (vegetable) kitchen().moveToStage(ShopingView::kCheckout);
  Sprite* bubble = kitchen().thinkBubble();
  bubble->stopAllActions();  // its pop must not bring the scale back while it is away
  bubble->setVisible(false);
  bubble->setScale(0);
  walkToNextSection(vegetable);
}

void ShoppingStage::walkToNextSection(bool afterVegetables) {
  auto sectionChange = CallFunc::create([this, afterVegetables] {
    ShopingView& shop = kitchen();
    if (afterVegetables) {
      shop.shopContainer()->setPositionX(static_cast<float>(-ShopingView::kCounterOriginX));
      shop.shopCharacter()->setPosition(ShopingView::kCharacterHome - Vec2{50, 50});
    } else {
      // A shelf item still held through the walk goes back to its shelf, which leaves the
      // screen now; it would otherwise be carried on as a vegetable of the same number.
      putBackHeldShelfItem();
      shop.shopContainer()->setPositionX(static_cast<float>(-ShopingView::kSectionWidth));
      shop.shopCharacter()->setPosition(ShopingView::kCharacterHome);
    }
  });
  auto followUp = CallFunc::create([this, afterVegetables] {
    if (afterVegetables) {
      kitchen().stageHint(0);  // the checkout's hand, from the trolley to the conveyor
    } else {
      wishNextItem();  // finds the container moved: the first vegetable, with the hand
    }
  });
  kitchen().shopCharacter()->runAction(Sequence::create(DelayTime::create(0.5), MoveBy::create(6.0, {1000, 0}),
                                                        std::move(sectionChange), DelayTime::create(0.5),
                                                        std::move(followUp)));
}

void ShoppingStage::releaseShelfItem() {
  hint(view_.wanting);
  putBackHeldShelfItem();
}

void ShoppingStage::putBackHeldShelfItem() {
  if (view_.held == 0) return;
  kitchen().parkDragItem();
  shelfItem(view_.held, heldShelfIndex_)->setVisible(true);
  view_.held = 0;
}

void ShoppingStage::releaseVegetable() {
  hint(view_.wanting);
  kitchen().parkDragItem();
  view_.held = 0;
}

}  // namespace shop
