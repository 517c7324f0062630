// Stage 4 of the burger kitchen and the end of level 4: the cooked patty lies on the bun; from
// two categories, vegetables and sauces, the child taps items that stack up on the burger. Once
// both categories are on it, the next button closes the burger with the bun top.
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "game/kitchen/ThumbList.h"
#include "game/kitchens/burger/BurgerViewNew.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"

using namespace eng;

namespace {
// Lets the child stack vegetables and sauces on the patty and finishes the level. buildAssembly
// lays out the plate, the bun and two panels that wait off to the right; after that, control
// alternates between chooseCategory, which leads to SubPanelCome, and placeItem, repeated until
// itemsDone. Taps are filtered by opacity, so a sprite is switched on with kReady and off with
// another value. chosenCategory_ decides the pictures and the anchor, while stackHeight_ is shared
// by both categories and is used a last time by endOfLevel.
constexpr int kVegetables = 1;
constexpr Vec2 kPanelIn{1317, 420};
constexpr float kPanelTravel = 500;
constexpr float kItemListHeight = 720;
constexpr float kItemThumbY[] = {650, 530, 410, 290, 170, 50};
// These points are measured inside the category panel, the thumbs' parent, while kAnchorAt holds
// points of the kitchen layer.
constexpr Vec2 kCategoryThumbAt[] = {{76, 346}, {76, 162}};
constexpr Vec2 kAnchorAt[] = {{686, 364}, {679, 382}};
constexpr float kItemDrop = 50;  // a placed item lands from this high
constexpr float kBunTopOff = 1410;

const char* categoryWord(int c) { return c == kVegetables ? "Vegetable" : "Sauce"; }
// Category 1 with item 3 gives BMake_S4_VegThumb_3.png; any category other than 1 gives the sauce
// picture.
std::string thumbPicture(int c, int j) {
  return format(c == kVegetables ? "BMake_S4_VegThumb_%d.png" : "BMake_S4_SauceThumb_%d.png", j);
}
}  // namespace

void BurgerViewNew::buildAssembly() {
  createSprite(this, "BMake_S2_Plate.png", {685, 244}, 1, 1, 0);
  bunBottom_ = createSprite(this, "BMake_S2_Burger_1.png", {680, 280}, 1, 1, 0);
  bunTop_ = createSprite(this, "BMake_S2_Burger_2.png", {677, kBunTopOff}, 1, 1, 15);
  // storeCookItm is read just once, here, so the patty must have been chosen before this stage is
  // built.
  sittingPatty_ = createSprite(this, format("BMake_S4_Meat_%d.png", storeCookItm), {679, 334}, 1, 1, 0);
  for (int c = 1; c <= 2; ++c) {
    Sprite* anchor = createSprite(this, format("BMake_S4_Use_%s_1.png", categoryWord(c)), kAnchorAt[c - 1], 1, 1, 0);
    anchor->setOpacity(0);
    anchor->setVisible(false);
    anchors_[static_cast<size_t>(c - 1)] = anchor;
  }
  itemPanel_ = createSprite(this, "PV_S6_SidePanel.png", {kPanelIn.x + kPanelTravel, kPanelIn.y}, 1, 1, 15);
  itemList_ = addThumbList(itemPanel_, sideListLook(itemPanel_, kItemListHeight));
  const float thumbX = itemList_->innerContainerSize().width / 2 + 5;
  // The list starts with the vegetable pictures only to have something to show; SubPanelCome swaps
  // in those of the chosen category before the panel appears.
  for (int j = 1; j <= 6; ++j)
    itemThumbs_[static_cast<size_t>(j - 1)] =
        createSprite(itemList_->innerContainer(), thumbPicture(kVegetables, j), {thumbX, kItemThumbY[j - 1]}, 1, 1, 0);
  categoryPanel_ = createSprite(this, "PV_S6_SidePanel.png", {kPanelIn.x + kPanelTravel, kPanelIn.y}, 1, 1, 15);
  for (int c = 1; c <= 2; ++c)
    categoryThumbs_[static_cast<size_t>(c - 1)] =
        createSprite(categoryPanel_, format("BMake_S4_MainThumb_%d.png", c), kCategoryThumbAt[c - 1], 1, 1, 0);
  itemDone_ = createSprite(itemPanel_, "Popup_done.png", {9, 486}, 1, 1, 15);
  itemDone_->setVisible(false);
  pulseSlowly(itemDone_);

  chosenCategory_ = 0;
  stackHeight_ = 0;
  background()->runAction(Sequence::create(DelayTime::create(0.5), CallFunc::create([this] {
                                             Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
                                             categoryPanel_->runAction(EaseBackOut::create(MoveTo::create(0.5, kPanelIn)));
                                           })));
}

// --- Touches.

void BurgerViewNew::assemblyBegan(Vec2 point) {
  // Categories react to the touch going down, as their panel does not scroll. The return keeps one
  // touch from also reaching the done button.
  for (int c = 1; c <= 2; ++c) {
    Sprite* thumb = categoryThumb(c);
    if (thumb->opacity() == kReady && touches(thumb, point)) {
      chooseCategory(c);
      return;
    }
  }
  if (itemDone_->isVisible() && itemDone_->opacity() == kReady && touches(itemDone_, point)) itemsDone();
}

void BurgerViewNew::assemblyEnded(Vec2 point) {
  if (int j = thumbTapped(itemList_, itemThumbs_, point)) placeItem(j);
}

// --- The two panels.

void BurgerViewNew::chooseCategory(int c) {
  for (Sprite* thumb : categoryThumbs_) thumb->setOpacity(kUsed);
  chosenCategory_ = c;
  TapSound();
  lockTouches(1);
  // The panels change only after the 0.6 seconds of the thumb's shrinking and growing, so the
  // child sees which one was tapped.
  categoryThumb(c)->runAction(Sequence::create(ScaleTo::create(0.3, 0.9f), ScaleTo::create(0.3, 1.0f),
                                               CallFunc::create([this] { SubPanelCome(); })));
}

void BurgerViewNew::SubPanelCome() {
  lockTouches(1);
  // The offset is added to wherever the panel stands, so this counts on the panel being in;
  // itemsDone puts it back at the fixed kPanelIn rather than subtracting the offset.
  categoryPanel_->setPosition(categoryPanel_->position().x + kOffstage, categoryPanel_->position().y);
  for (int j = 1; j <= 6; ++j) {
    Sprite* thumb = itemThumb(j);
    thumb->setPicture(thumbPicture(chosenCategory_, j));
    thumb->setOpacity(kReady);
  }
  // Dragging is off while the list scrolls to its top and the panel slides in; the callback turns
  // it on again as the list starts towards its bottom, which shows the child that there is more to
  // see.
  itemList_->setTouchEnabled(false);
  itemList_->scrollToTop(1, true);
  Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
  itemPanel_->runAction(Sequence::create(EaseBackOut::create(MoveBy::create(0.5, {-kPanelTravel, 0})),
                                         CallFunc::create([this] {
                                           itemList_->scrollToBottom(1, true);
                                           itemList_->setTouchEnabled(true);
                                         })));
}

void BurgerViewNew::placeItem(int j) {
  TapSound();
  lockTouches(1.5f);
  Sprite* thumb = itemThumb(j);
  // thumbTapped skips a thumb that is not at kReady, and SubPanelCome makes it ready again on the
  // next visit.
  thumb->setOpacity(kChosen);  // not again during this visit of the panel
  thumb->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.3, 0.8f)), ScaleTo::create(0.3, 1.0f)));

  // Items stack upwards in the order they are tapped, whatever their category.
  stackHeight_ += 10;
  Sprite* anchorOf = anchor(chosenCategory_);
  Vec2 at = anchorOf->position();
  // The z of 3 puts the item above the bun bottom and patty at 0 and below the bun top and panels
  // at 15.
  Sprite* item = createSprite(this, format("BMake_S4_Use_%s_%d.png", categoryWord(chosenCategory_), j),
                              {at.x, at.y + kItemDrop + static_cast<float>(stackHeight_)}, 1, 1, 3);
  item->setOpacity(0);
  // The drop of 50 is over before the fade begins, so the item becomes visible at its resting
  // place.
  item->runAction(Sequence::create(MoveBy::create(0.3, {0, -kItemDrop}), FadeTo::create(0.3, kReady)));
  placedItems_.push_back(item);

  Audio::instance().playEffect("reset_sfx.mp3");
  anchorOf->setOpacity(kReady);  // this category is on the burger
  celebrateStep(at);
  itemDone_->setVisible(true);
  itemDone_->setOpacity(kReady);
  // anchor(1) stands for the vegetables and anchor(2) for the sauces; one item of each is enough,
  // however many there are of the other.
  if (anchor(1)->opacity() == kReady && anchor(2)->opacity() == kReady) showNextButton();
}

void BurgerViewNew::itemsDone() {
  TapSound();
  lockTouches(1);
  itemDone_->setOpacity(kUsed);
  // The lambda runs about half a second after the tap, once the button has shrunk, grown and been
  // hidden.
  auto leave = [this] {
    itemDone_->setOpacity(0);
    Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
    itemPanel_->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5, {kPanelTravel, 0})),
                                           CallFunc::create([this] { categoryPanel_->setPosition(kPanelIn); })));
    // The thumbs are ready again while their panel is still away; it comes back to kPanelIn when
    // the item panel's 0.5 second exit ends.
    for (Sprite* thumb : categoryThumbs_) thumb->setOpacity(kReady);
  };
  itemDone_->runAction(Sequence::create(ScaleTo::create(0.2, 0.9f), ScaleTo::create(0.3, 1.0f), Hide::create(),
                                        CallFunc::create(leave)));
}

// --- The end of the level: the next button of this stage.

void BurgerViewNew::endOfLevel() {
  moveToStage(5);
  // Neither category can be chosen any more while the panels leave.
  for (Sprite* thumb : categoryThumbs_) thumb->setOpacity(kUsed);
  Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
  categoryPanel_->runAction(EaseBackIn::create(MoveBy::create(0.5, {kOffstage, 0})));
  itemPanel_->runAction(EaseBackIn::create(MoveBy::create(0.5, {kOffstage, 0})));
  itemDone_->setVisible(false);
  // The bun top closes the burger on top of the stack, then the completion panel takes over.
  Vec2 top = bunTop_->position();
  // The target is relative to the bun top's waiting height of 1410, lowered by kOffstage and
  // raised by 10 for each item placed. Without the last part the bun would sink into a tall stack.
  bunTop_->runAction(Sequence::create(MoveTo::create(0.5, {top.x, top.y - kOffstage + static_cast<float>(stackHeight_)}),
                                      CallFunc::create([this] { handOverToPanel(); })));
}
