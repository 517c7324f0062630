// The decorating sub-view the sweet cake and pancake kitchens end with: a main panel of four
// categories opens a sub panel of the category's items (laid out for the category: a category
// with fewer items scrolls a shorter list). When every category has an item on the dish the
// level is finished, once; items can still be changed afterwards.
#include "engine/Actions.h"
#include "engine/Log.h"
#include "game/kitchens/cake/CakeKitchen.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/ThumbList.h"

using namespace eng;

namespace {
constexpr Vec2 kPanelAt{1247, 403};
constexpr float kMainListHeight = 592, kMainThumbStep = 148;
constexpr float kItemStep = 155;  // the item list is this much taller per item
constexpr float kFirstItemDown = 77;  // the first item's middle below the list's top
constexpr Color3B kWhite{255, 255, 255};

// A vertical list filling the panel's width, 90 units shorter than the panel.
ScrollView* addVerticalList(Sprite* panel, float innerHeight) {
  Size size = panel->contentSize();
  return addThumbList(panel, ScrollView::Direction::Vertical, {size.width, size.height - 90}, {size.width, innerHeight});
}

bool usable(Sprite* panel) { return !panel->isRunningAction() && panel->scaleX() >= 1; }
}  // namespace

void CakeKitchen::buildDecorating(Layer* root, const DecorLook& look) {
  DecoratingStage& d = decorating_;
  decorLook_ = look;
  selectedCategory_ = -1;
  for (int i = 0; i < 4; ++i) {
    d.decorations[i] = createSprite(root, format(look.decoration, i, 0), look.decorationAt[i], 1, 1, 0);
    d.decorations[i]->setVisible(false);
    selectedItems_[i] = -1;
  }

  d.mainPanel = createSprite(root, "SCV_V4ColorPanel.png", kPanelAt, 0, 0, 0);
  d.subPanel = createSprite(root, "SCV_V4ColorPanel.png", kPanelAt, 0, 0, 0);
  Size sub = d.subPanel->contentSize();
  // The close button in the panel's top corner, wholly on screen (the panel reaches within 23
  // units of the screen's right edge and 15 of its top), over the strip above the item list.
  d.closeButton = createSprite(d.subPanel, "SCV_PanelClose.png", {sub.width - 46, sub.height - 45}, 1, 1, 5);

  d.mainScroll = addVerticalList(d.mainPanel, kMainListHeight);
  const float mainX = d.mainScroll->viewSize().width / 2;
  for (int i = 0; i < 4; ++i)
    d.mainThumbs[i] = addThumb(d.mainScroll, format(look.mainThumb, i), i,
                               {mainX, kMainListHeight - (kMainThumbStep / 2 + kMainThumbStep * i)},
                               [this](Button* b, TouchEventKind k) { TouchEvent_V6MainPanelThumb(b, k); });
  d.subScroll = addVerticalList(d.subPanel, kItemStep * kMaxItems);
  for (int j = 0; j < kMaxItems; ++j)
    d.subThumbs[j] = addThumb(d.subScroll, format(look.subThumb, 0, j), j, {},
                              [this](Button* b, TouchEventKind k) { TouchEvent_V6SubPanelThumb(b, k); });
  layOutItems(0);

  closeV6SubPanel();
}

// The item list for a category: as tall as its items need, thumb j at (middle, H - (77 + 155 j));
// the thumbs a category does not have are hidden.
void CakeKitchen::layOutItems(int category) {
  DecoratingStage& d = decorating_;
  const int items = decorLook_.items[category];
  const float height = kItemStep * static_cast<float>(items);
  const float x = d.subScroll->viewSize().width / 2;
  for (int j = 0; j < kMaxItems; ++j) {
    d.subThumbs[j]->setPosition({x, height - (kFirstItemDown + kItemStep * static_cast<float>(j))});
    d.subThumbs[j]->setVisible(j < items);
  }
  d.subScroll->setInnerContainerSize({d.subScroll->viewSize().width, height});
}

void CakeKitchen::popOpen(Sprite* panel, std::function<void()> then) {
  panel->stopAllActions();
  panel->setScale(0);
  panel->runAction(Sequence::create(ScaleTo::create(0.2, 1.0f), ScaleTo::create(0.1, 1.2f, 1.0f),
                                    ScaleTo::create(0.1, 1.0f), CallFunc::create([then] {
                                      if (then) then();
                                    })));
}

void CakeKitchen::closeV6SubPanel() {
  DecoratingStage& d = decorating_;
  d.subPanel->stopAllActions();
  d.subPanel->setScale(0);
  popOpen(d.mainPanel);
  TouchDisable(0.5);
}

void CakeKitchen::openV6SubPanel() {
  DecoratingStage& d = decorating_;
  d.mainPanel->stopAllActions();
  d.mainPanel->setScale(0);
  d.closeButton->setVisible(false);
  popOpen(d.subPanel, [this] { decorating_.closeButton->setVisible(true); });
  d.subScroll->scrollToTop(0.1f, true);
  TouchDisable(0.5);
}

void CakeKitchen::TouchEvent_V6MainPanelThumb(Button* sender, TouchEventKind type) {
  DecoratingStage& d = decorating_;
  if (type != TouchEventKind::Ended || isTouchLocked() || !sender || sender->opacity() != 255 || !usable(d.mainPanel))
    return;
  selectedCategory_ = sender->tag();
  TapSound();
  TapEffect(sender);
  // Only the thumbs the category has get its pictures; the others stay hidden.
  for (int j = 0; j < decorLook_.items[selectedCategory_]; ++j) {
    std::string picture = format(decorLook_.subThumb, selectedCategory_, j);
    d.subThumbs[j]->loadTextureNormal(picture);
    d.subThumbs[j]->loadTexturePressed(picture);
    d.subThumbs[j]->setColor(j == selectedItems_[selectedCategory_] ? kUsedGrey : kWhite);
  }
  layOutItems(selectedCategory_);
  d.mainPanel->runAction(Sequence::create(DelayTime::create(0.2), CallFunc::create([this] { openV6SubPanel(); })));
}

void CakeKitchen::TouchEvent_V6SubPanelThumb(Button* sender, TouchEventKind type) {
  DecoratingStage& d = decorating_;
  if (type != TouchEventKind::Ended || isTouchLocked() || !sender || sender->opacity() != 255 || !usable(d.subPanel))
    return;
  const int category = selectedCategory_;
  const int item = sender->tag();
  if (category < 0 || item >= decorLook_.items[category] || item == selectedItems_[category]) return;
  selectedItems_[category] = item;
  TapSound();
  TapEffect(sender);
  for (Button* thumb : d.subThumbs) thumb->setColor(thumb == sender ? kUsedGrey : kWhite);

  Sprite* decoration = d.decorations[category];
  decoration->setScale(0);
  decoration->runAction(ScaleTo::create(0.1, 1.0f));
  decoration->setPicture(format(decorLook_.decoration, category, item));
  decoration->setVisible(true);
  TouchDisable(0.2f);
  particleAt(decoration);

  for (Sprite* each : d.decorations)
    if (!each->isVisible()) return;
  if (decorDone_) return;
  // The dish is done: the stars fall, the completion panel's next button pulses and the level
  // moves on (to the next shopping trip, or back to the level list after the last level).
  decorDone_ = true;
  handOverToPanel();
}

void CakeKitchen::pickDecorating(Vec2 point) {
  DecoratingStage& d = decorating_;
  if (!usable(d.subPanel) || !hits(d.closeButton, point)) return;
  TapSound();
  TapEffect(d.closeButton);
  d.subPanel->runAction(Sequence::create(DelayTime::create(0.2), CallFunc::create([this] { closeV6SubPanel(); })));
}
