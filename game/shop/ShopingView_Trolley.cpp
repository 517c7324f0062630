// The shelves and the vegetable table: lifting an item, dropping the wanted one into the
// trolley, putting a wrong one back, and the walk to the next section.
#include "engine/Actions.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/shop/ShopingView.h"

using namespace eng;

void ShopingView::pickShelfItem() {
  for (int kind = 1; kind <= kShelfKinds && pickedItemId_ == 0; ++kind) {
    auto& sprites = shelfItemSprites_[kind - 1];
    // The last sprite of a kind is drawn on top: it is tried first.
    for (int i = static_cast<int>(sprites.size()) - 1; i >= 0; --i) {
      if (!hits(sprites[i])) continue;
      hint()->HideHand();
      hint()->HideArrow();
      TapSound();
      pickedShelfIndex_ = i;
      pickedItemId_ = kind;
      sprites[i]->setVisible(false);
      dragItem_->setPicture(shelfPicture(kind));
      dragItem_->setTag(kind);
      dragItem_->setPosition(touchPoint);
      break;
    }
  }
}

void ShopingView::pickVegetable() {
  for (int i = 0; i < kVegetableKinds; ++i) {
    if (!hits(vegItemSprites_[i])) continue;
    // The table keeps its picture: what is carried is the packed vegetable.
    hint()->HideHand();
    hint()->HideArrow();
    TapSound();
    pickedItemId_ = i + 1;
    dragItem_->setPicture(vegPackedPicture(i + 1));
    dragItem_->setTag(i + 1);
    dragItem_->setPosition(touchPoint);
    return;
  }
}

// The drop happens while the finger moves, as soon as the copy touches a free trolley place,
// and only for the wanted item while the bubble shows it. The bubble is asked for vegetables
// too: in the half second between the view reaching the vegetables and the first wish, the
// bubble is hidden and still names the last shelf item, whose number a vegetable may share.
void ShopingView::dragIntoTrolley(bool vegetable) {
  dragItem_->setPosition(touchPoint);
  const Rect carried = dragItem_->boundingBox();
  for (Sprite* slot : trolleySlots_) {
    if (slot->isVisible() || !carried.intersectsRect(trolleySlotBoxInLayer(slot))) continue;
    if (thinkItem_->tag() != pickedItemId_ || !thinkBubble_->isVisible()) continue;
    receiveInTrolley(slot, vegetable);
    afterTrolleyDrop(vegetable);
    return;
  }
}

void ShopingView::receiveInTrolley(Sprite* slot, bool vegetable) {
  hint()->Particle(inOverlay(slot), 0, false);
  slot->setVisible(true);
  if (vegetable) {
    slot->setPicture(vegPackedPicture(pickedItemId_));
    slot->setTag(pickedItemId_ + kVegetableTag);
    slot->runAction(Sequence::create(ScaleTo::create(0.1, 0.7f), ScaleTo::create(0.1, 0.5f)));
  } else {
    // The picked shelf sprite stays hidden: it is in the trolley now.
    slot->setPicture(shelfPicture(pickedItemId_));
    slot->setTag(pickedItemId_);
    slot->runAction(Sequence::create(ScaleTo::create(0.1, 1.1f), ScaleTo::create(0.1, 0.9f)));
  }
  parkDragItem();
}

void ShopingView::afterTrolleyDrop(bool vegetable) {
  pickedItemId_ = 0;
  if (thinkIndex_ < kItemsPerSection) {
    charThinkItem();
    return;
  }
  // The section is done; after the vegetables the checkout begins at once.
  if (vegetable) ++shopStage_;
  thinkBubble_->stopAllActions();  // its pop must not bring the scale back while it is away
  thinkBubble_->setVisible(false);
  thinkBubble_->setScale(0);
  walkToNextSection(vegetable);
}

void ShopingView::walkToNextSection(bool afterVegetables) {
  auto sectionChange = CallFunc::create([this, afterVegetables] {
    if (afterVegetables) {
      shopContainer_->setPositionX(static_cast<float>(-counterOriginX_));
      shopCharacter_->setPosition(kCharacterHome - Vec2{50, 50});
    } else {
      // A shelf item still held through the walk goes back to its shelf, which leaves the
      // screen now; it would otherwise be carried on as a vegetable of the same number.
      putBackHeldShelfItem();
      shopContainer_->setPositionX(static_cast<float>(-sectionWidth_));
      shopCharacter_->setPosition(kCharacterHome);
    }
  });
  auto followUp = CallFunc::create([this, afterVegetables] {
    if (afterVegetables) {
      showHint(shopStage_);
    } else {
      charThinkItem();  // finds the container moved: the first vegetable, with the hand
    }
  });
  shopCharacter_->runAction(Sequence::create(DelayTime::create(0.5), MoveBy::create(6.0, {1000, 0}),
                                             std::move(sectionChange), DelayTime::create(0.5), std::move(followUp)));
}

void ShopingView::releaseShelfItem() {
  showHint(shopStage_);
  putBackHeldShelfItem();
}

void ShopingView::putBackHeldShelfItem() {
  if (pickedItemId_ == 0) return;
  parkDragItem();
  shelfItemSprite(pickedItemId_, pickedShelfIndex_)->setVisible(true);
  pickedItemId_ = 0;
}

void ShopingView::releaseVegetable() {
  showHint(shopStage_);
  parkDragItem();
  pickedItemId_ = 0;
}
