// The cake kitchens' decorating stage (DecoratingStage.h). The item list is laid out for the
// category: a category with fewer items scrolls a shorter list.
#include "game/kitchens/cake/DecoratingStage.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/ThumbList.h"

using namespace eng;

namespace cake {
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

void DecoratingStage::build() {
  Layer* root = kitchen().makeViewRoot();
  View& d = view_;
  const CakeKitchen::DecorLook& look = kitchen().decorLook();
  look.dish(root, d.dish);
  d.category = -1;
  for (int i = 0; i < 4; ++i) {
    d.decorations[i] = createSprite(root, format(look.decoration, i, 0), look.decorationAt[i], 1, 1, 0);
    d.decorations[i]->setVisible(false);
    d.chosen[i] = -1;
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
                               [this](Button* b, TouchEventKind k) { categoryTapped(b, k); });
  d.subScroll = addVerticalList(d.subPanel, kItemStep * CakeKitchen::kMaxItems);
  for (int j = 0; j < CakeKitchen::kMaxItems; ++j)
    d.subThumbs[j] = addThumb(d.subScroll, format(look.subThumb, 0, j), j, {},
                              [this](Button* b, TouchEventKind k) { itemTapped(b, k); });
  layOutItems(0);

  closeItems();
}

// The item list for a category: as tall as its items need, thumb j at (middle, H - (77 + 155 j));
// the thumbs a category does not have are hidden.
void DecoratingStage::layOutItems(int category) {
  View& d = view_;
  const int items = kitchen().decorLook().items[category];
  const float height = kItemStep * static_cast<float>(items);
  const float x = d.subScroll->viewSize().width / 2;
  for (int j = 0; j < CakeKitchen::kMaxItems; ++j) {
    d.subThumbs[j]->setPosition({x, height - (kFirstItemDown + kItemStep * static_cast<float>(j))});
    d.subThumbs[j]->setVisible(j < items);
  }
  d.subScroll->setInnerContainerSize({d.subScroll->viewSize().width, height});
}

void DecoratingStage::popOpen(Sprite* panel, std::function<void()> then) {
  panel->stopAllActions();
  panel->setScale(0);
  panel->runAction(Sequence::create(ScaleTo::create(0.2, 1.0f), ScaleTo::create(0.1, 1.2f, 1.0f),
                                    ScaleTo::create(0.1, 1.0f), CallFunc::create([then] {
                                      if (then) then();
                                    })));
}

void DecoratingStage::closeItems() {
  View& d = view_;
  d.subPanel->stopAllActions();
  d.subPanel->setScale(0);
  popOpen(d.mainPanel);
  kitchen().lockTouches(0.5);
}

void DecoratingStage::openItems() {
  View& d = view_;
  d.mainPanel->stopAllActions();
  d.mainPanel->setScale(0);
  d.closeButton->setVisible(false);
  popOpen(d.subPanel, [this] { view_.closeButton->setVisible(true); });
  d.subScroll->scrollToTop(0.1f, true);
  kitchen().lockTouches(0.5);
}

void DecoratingStage::categoryTapped(Button* sender, TouchEventKind type) {
  View& d = view_;
  if (type != TouchEventKind::Ended || kitchen().isTouchLocked() || !sender || sender->opacity() != 255 || !usable(d.mainPanel))
    return;
  d.category = sender->tag();
  TapSound();
  TapEffect(sender);
  // Only the thumbs the category has get its pictures; the others stay hidden.
  for (int j = 0; j < kitchen().decorLook().items[d.category]; ++j) {
    std::string picture = format(kitchen().decorLook().subThumb, d.category, j);
    d.subThumbs[j]->loadTextureNormal(picture);
    d.subThumbs[j]->loadTexturePressed(picture);
    d.subThumbs[j]->setColor(j == d.chosen[d.category] ? CakeKitchen::kUsedGrey : kWhite);
  }
  layOutItems(d.category);
  d.mainPanel->runAction(Sequence::create(DelayTime::create(0.2), CallFunc::create([this] { openItems(); })));
}

void DecoratingStage::itemTapped(Button* sender, TouchEventKind type) {
  View& d = view_;
  if (type != TouchEventKind::Ended || kitchen().isTouchLocked() || !sender || sender->opacity() != 255 || !usable(d.subPanel))
    return;
  const int category = d.category;
  const int item = sender->tag();
  if (category < 0 || item >= kitchen().decorLook().items[category] || item == d.chosen[category]) return;
  d.chosen[category] = item;
  TapSound();
  TapEffect(sender);
  for (Button* thumb : d.subThumbs) thumb->setColor(thumb == sender ? CakeKitchen::kUsedGrey : kWhite);

  Sprite* decoration = d.decorations[category];
  decoration->setScale(0);
  decoration->runAction(ScaleTo::create(0.1, 1.0f));
  decoration->setPicture(format(kitchen().decorLook().decoration, category, item));
  decoration->setVisible(true);
  kitchen().lockTouches(0.2f);
  kitchen().particleAt(decoration);

  for (Sprite* each : d.decorations)
    if (!each->isVisible()) return;
  if (d.done) return;
  // The dish is done: the stars fall, the completion panel's next button pulses and the level
  // moves on (to the next shopping trip, or back to the level list after the last level).
  d.done = true;
  kitchen().handOverToPanel();
}

void DecoratingStage::began(Vec2 point) {
  View& d = view_;
  if (!usable(d.subPanel) || !kitchen().hits(d.closeButton, point)) return;
  TapSound();
  TapEffect(d.closeButton);
  d.subPanel->runAction(Sequence::create(DelayTime::create(0.2), CallFunc::create([this] { closeItems(); })));
}

}  // namespace cake
