// Stage 7 of the donut kitchen, the decorating: three categories of ten decorations, each
// chosen from a scrolling list of thumbs, go on both donuts. Once a decoration of category 2
// and one of category 3 are on, the level is complete (once); decorations can still change.
#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/EaseActions.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "game/DonutView.h"
#include "game/EffectHelpers.h"
#include "game/Hand_Indication.h"
#include "game/ThumbList.h"

using namespace eng;

namespace {
// The category panel and the thumb panel trade these two places. Both share the same y, so the
// slide is purely sideways.
constexpr Vec2 kPanelIn{1298, 358};
constexpr Vec2 kPanelOut{1500, 358};
constexpr Vec2 kDecorAt[3] = {{98, 82}, {94, 82}, {88, 80}};
constexpr Vec2 kIconAt[3] = {{76, 406}, {78, 264}, {78, 122}};
constexpr Size kListView{180, 423};
// Ten thumbs at 130 apart fill 1300. The view is 423 high, so a little over three rows show at
// once.
constexpr Size kListContent{200, 1300};
constexpr int kThumbs = 10;

// The pulse is also the mark of the current choice: OnButtonClickThumb ignores a button that has
// an action running.
ActionPtr thumbPulse() {
  return RepeatForever::create(Sequence::create(ScaleTo::create(0.2, 0.85f), ScaleTo::create(0.2, 1.0f)));
}
}  // namespace

// Gives each donut three hidden layers, one per category, so that a choice only has to change a
// picture and show it. Then come the category panel in view and the thumb panel out of view, with
// all three lists built in advance.
void DonutView::buildDecorating() {
  DecoratingStage& s = decorating_;
  createSprite(this, "Tablecloth.png", {714, 226}, 1, 1, 0);
  s.plate = createSprite(this, "DonutView_DonutDecoratePlate.png", {692, 230}, 1, 1, 1);
  const Vec2 onPlate[2] = {{168, 124}, {350, 126}};
  for (int d = 0; d < 2; ++d) {
    Sprite* donut = createSprite(s.plate, "DonutView_DonutInPlate.png", onPlate[d], 1, 1, 0);
    for (int c = 1; c <= 3; ++c) {
      // The picture set here is only a placeholder: its last number comes from the donut, while
      // OnButtonClickThumb later puts the decoration's number there. The layer must stay hidden
      // until then.
      Sprite* layer = createSprite(donut, format("DonutView_DecorateUse%d_%d.png", c, d + 1), kDecorAt[c - 1], 1, 1, 1);
      layer->setVisible(false);
      s.decor[d][c - 1] = layer;
    }
  }
  s.categoryPanel = createSprite(this, "DonutView_FruitPanel.png", kPanelIn, 1, 1, 0);
  // Categories count from 1 in picture names and in decorCategory_, but from 0 in the arrays,
  // hence c - 1 throughout.
  for (int c = 1; c <= 3; ++c)
    s.categoryIcons[c - 1] = createSprite(s.categoryPanel, format("DonutView_DecorateIcon%d.png", c), kIconAt[c - 1], 1, 1, 0);
  s.thumbPanel = createSprite(this, "DonutView_FruitPanel.png", kPanelOut, 1, 1, 0);
  s.closeButton = createSprite(s.thumbPanel, "SCV_PanelClose.png", {136, 506}, 1, 1, 0);
  for (int c = 1; c <= 3; ++c) {
    auto list = ScrollView::create();
    list->setNudgeWhenShown(true);  // one small nudge as it opens: it scrolls
    list->setDirection(ScrollView::Direction::Vertical);
    list->setContentSize(kListView);
    list->setInnerContainerSize(kListContent);
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    list->setPosition(0, 50);
    list->setVisible(c == 1);
    ScrollView* raw = list.get();
    s.thumbPanel->addChild(list, 5);
    s.lists[c - 1] = raw;
    for (int k = 1; k <= kThumbs; ++k) {
      // The first thumb sits at y 1240 and the tenth at 1240 - 130 * 9 = 70, so they run from the
      // top of the content down.
      Button* thumb = addThumb(raw, format("DonutView_DecorateThumb%d_%d.png", c, k), k, {80, 1240.0f - 130 * (k - 1)},
                               [this](Button* b, TouchEventKind e) { OnButtonClickThumb(b, e); });
      thumb->setLocalZOrder(5);
      s.thumbs[c - 1][k - 1] = thumb;
    }
  }
}

void DonutView::decoratingBegan(Vec2 point) {
  DecoratingStage& s = decorating_;
  for (int c = 1; c <= 3; ++c) {
    if (touches(s.categoryIcons[static_cast<size_t>(c - 1)], point)) {
      openCategory(c);
      return;
    }
  }
  // openCategory sets this button to kReady and closeThumbs to kUsed, so its state follows whether
  // the thumbs are open.
  if (touches(s.closeButton, point) && available(s.closeButton)) closeThumbs();
}

// Expects a category from 1 to 3, as it indexes the lists without a check. Storing it in
// decorCategory_ tells OnButtonClickThumb which thumbs and which donut layer a click belongs to.
void DonutView::openCategory(int category) {
  DecoratingStage& s = decorating_;
  TapSound();
  s.closeButton->setOpacity(kReady);
  decorCategory_ = category;
  s.categoryPanel->runAction(EaseBackOut::create(MoveTo::create(1, kPanelOut)));
  // Starts half a second after the other panel leaves and arrives at 1.5 s, so the two cross only
  // briefly.
  s.thumbPanel->runAction(Sequence::create(DelayTime::create(0.5), EaseBackOut::create(MoveTo::create(1, kPanelIn))));
  lockTouches(1);
  // All lists are hidden because the one opened last time is still visible. Starting at the bottom
  // lets the later scroll to the top run past all ten decorations.
  for (ScrollView* list : s.lists) {
    list->setVisible(false);
    list->jumpToBottom();
  }
  ScrollView* chosen = s.lists[static_cast<size_t>(category - 1)];
  chosen->setVisible(true);
  // The action belongs to the list it captures, so the pointer is valid whenever the callback
  // runs.
  chosen->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([chosen] { chosen->scrollToTop(1, true); })));
}

void DonutView::closeThumbs() {
  DecoratingStage& s = decorating_;
  TapSound();
  s.closeButton->setOpacity(kUsed);
  s.thumbPanel->runAction(EaseBackOut::create(MoveTo::create(1, kPanelOut)));
  s.categoryPanel->runAction(Sequence::create(DelayTime::create(0.5), EaseBackOut::create(MoveTo::create(1, kPanelIn))));
  lockTouches(1);
}

// Acts only when the touch ends on the button; the other touch events are dropped. The button's
// tag is the decoration's number from 1 to 10, used to build the picture name.
void DonutView::OnButtonClickThumb(Button* button, TouchEventKind event) {
  if (event != TouchEventKind::Ended || !button) return;
  DecoratingStage& s = decorating_;
  const int c = decorCategory_;
  if (button->isRunningAction()) return;  // it is the one pulsing: already on the donuts
  // Stops the whole category instead of remembering which thumb was pulsing. Other categories keep
  // their own pulsing thumb.
  for (Button* thumb : s.thumbs[static_cast<size_t>(c - 1)]) thumb->stopAllActions();
  // A thumb stopped mid-pulse would stay small.
  for (Button* thumb : s.thumbs[static_cast<size_t>(c - 1)]) thumb->setScale(1);
  button->runAction(thumbPulse());
  categoryUsed_[static_cast<size_t>(c - 1)] = true;
  const int k = button->tag();
  // Both donuts get the same decoration. It replaces the earlier one of this category, while the
  // layers of the other two stay as they are.
  for (auto& donut : s.decor) {
    Sprite* layer = donut[static_cast<size_t>(c - 1)];
    layer->setPicture(format("DonutView_DecorateUse%d_%d.png", c, k));
    layer->setVisible(true);
  }
  hint()->Particle(s.plate->position(), 0, false);
  // Indexes 1 and 2 stand for categories 2 and 3; category 1 is not asked for. Whichever of the
  // two is chosen second completes the level, and the flag stops later changes from handing over
  // again.
  if (categoryUsed_[1] && categoryUsed_[2] && !levelCompleted_) {
    levelCompleted_ = true;
    handOverToPanel();
  }
}
