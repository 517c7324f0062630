// The donut kitchen's decorating stage (DecoratingStage.h).
#include "game/kitchens/donut/DecoratingStage.h"

#include "engine/Actions.h"
#include "engine/EaseActions.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchen/ThumbList.h"
#include "game/kitchens/donut/DonutView.h"

using namespace eng;

namespace donut {

namespace {
// The category panel and the thumb panel trade these two places: whenever one slides out to
// kPanelOut, the other comes in to kPanelIn.
constexpr Vec2 kPanelIn{1298, 358};
constexpr Vec2 kPanelOut{1500, 358};
constexpr Vec2 kDecorAt[3] = {{98, 82}, {94, 82}, {88, 80}};
constexpr Vec2 kIconAt[3] = {{76, 406}, {78, 264}, {78, 122}};
constexpr Size kListView{180, 423};
// The height leaves room for ten thumbs at build's spacing: thumb 1 sits at y 1240 and thumb 10 at
// 1240 - 130 * 9 = 70.
constexpr Size kListContent{200, 1300};
constexpr int kThumbs = 10;

ActionPtr thumbPulse() {
  return RepeatForever::create(Sequence::create(ScaleTo::create(0.2, 0.85f), ScaleTo::create(0.2, 1.0f)));
}
}  // namespace

void DecoratingStage::build() {
  DonutView& k = kitchen();
  View& s = view_;
  createSprite(&k, "Tablecloth.png", {714, 226}, 1, 1, 0);
  s.plate = createSprite(&k, "DonutView_DonutDecoratePlate.png", {692, 230}, 1, 1, 1);
  const Vec2 onPlate[2] = {{168, 124}, {350, 126}};
  for (int d = 0; d < 2; ++d) {
    Sprite* donut = createSprite(s.plate, "DonutView_DonutInPlate.png", onPlate[d], 1, 1, 0);
    for (int c = 1; c <= 3; ++c) {
      // The layer starts hidden, so this picture is not seen: OnButtonClickThumb sets the chosen
      // one before it shows the layer.
      Sprite* layer = createSprite(donut, format("DonutView_DecorateUse%d_%d.png", c, d + 1), kDecorAt[c - 1], 1, 1, 1);
      layer->setVisible(false);
      s.decor[d][c - 1] = layer;
    }
  }
  s.categoryPanel = createSprite(&k, "DonutView_FruitPanel.png", kPanelIn, 1, 1, 0);
  for (int c = 1; c <= 3; ++c)
    s.categoryIcons[c - 1] = createSprite(s.categoryPanel, format("DonutView_DecorateIcon%d.png", c), kIconAt[c - 1], 1, 1, 0);
  s.thumbPanel = createSprite(&k, "DonutView_FruitPanel.png", kPanelOut, 1, 1, 0);
  s.closeButton = createSprite(s.thumbPanel, "SCV_PanelClose.png", {136, 506}, 1, 1, 0);
  for (int c = 1; c <= 3; ++c) {
    ScrollView* raw = addThumbList(s.thumbPanel, {.view = kListView,
                                                  .inner = kListContent,
                                                  .place = ThumbListLook::Place::LowerLeftAt,
                                                  .at = {0, 50},
                                                  .z = 5});
    // List 1 matches the initial category of 1. The visible list and view_.category must agree,
    // because the thumbs' handler takes the category from there and not from the button.
    raw->setVisible(c == 1);
    s.lists[c - 1] = raw;
    for (int t = 1; t <= kThumbs; ++t) {
      Button* thumb = addThumb(raw, format("DonutView_DecorateThumb%d_%d.png", c, t), t, {80, 1240.0f - 130 * (t - 1)},
                               [this](Button* b, TouchEventKind e) { OnButtonClickThumb(b, e); });
      thumb->setLocalZOrder(5);
      s.thumbs[c - 1][t - 1] = thumb;
    }
  }
}

void DecoratingStage::began(Vec2 point) {
  DonutView& k = kitchen();
  View& s = view_;
  for (int c = 1; c <= 3; ++c) {
    // An icon hit returns at once, so a single touch cannot both open a category and close the
    // panel.
    if (k.touches(s.categoryIcons[static_cast<size_t>(c - 1)], point)) {
      openCategory(c);
      return;
    }
  }
  if (k.touches(s.closeButton, point) && DonutView::available(s.closeButton)) closeThumbs();
}

void DecoratingStage::openCategory(int category) {
  View& s = view_;
  TapSound();
  // closeThumbs left the button at kUsed; it must be ready again or began would ignore it on this
  // opening.
  s.closeButton->setOpacity(DonutView::kReady);
  s.category = category;
  s.categoryPanel->runAction(EaseBackOut::create(MoveTo::create(1, kPanelOut)));
  // The thumb panel waits half a second for the category panel to clear the place, then takes 1 s
  // to slide in, so it lands 1.5 s after the tap.
  s.thumbPanel->runAction(Sequence::create(DelayTime::create(0.5), EaseBackOut::create(MoveTo::create(1, kPanelIn))));
  kitchen().lockTouches(1);
  // All three lists go back to the bottom, including the one shown last time, so the chosen one
  // has its full length to scroll through below.
  for (ScrollView* list : s.lists) {
    list->setVisible(false);
    list->jumpToBottom();
  }
  ScrollView* chosen = s.lists[static_cast<size_t>(category - 1)];
  chosen->setVisible(true);
  // Starting from the bottom, the list runs past its later thumbs up to thumb 1, which shows the
  // player that there is more to scroll to.
  chosen->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([chosen] { chosen->scrollToTop(1, true); })));
}

void DecoratingStage::closeThumbs() {
  View& s = view_;
  TapSound();
  // At kUsed the button fails the available() test in began, so a second tap while the panel
  // slides away does nothing.
  s.closeButton->setOpacity(DonutView::kUsed);
  s.thumbPanel->runAction(EaseBackOut::create(MoveTo::create(1, kPanelOut)));
  s.categoryPanel->runAction(Sequence::create(DelayTime::create(0.5), EaseBackOut::create(MoveTo::create(1, kPanelIn))));
  kitchen().lockTouches(1);
}

void DecoratingStage::OnButtonClickThumb(Button* button, TouchEventKind event) {
  // A touch reports several kinds of event; acting on Ended alone applies the decoration once per
  // tap.
  if (event != TouchEventKind::Ended || !button) return;
  View& s = view_;
  const int c = s.category;
  if (button->isRunningAction()) return;  // it is the one pulsing: already on the donuts
  // One thumb per category pulses, marking the current choice. Pulses in the other two lists are
  // left running, since their decorations stay on.
  for (Button* thumb : s.thumbs[static_cast<size_t>(c - 1)]) thumb->stopAllActions();
  // A thumb stopped mid-pulse would stay small.
  for (Button* thumb : s.thumbs[static_cast<size_t>(c - 1)]) thumb->setScale(1);
  button->runAction(thumbPulse());
  s.used[static_cast<size_t>(c - 1)] = true;
  const int t = button->tag();
  // Each category has its own layer on a donut, so a new choice replaces the earlier one of that
  // category and leaves the other two as they are.
  for (auto& donut : s.decor) {
    Sprite* layer = donut[static_cast<size_t>(c - 1)];
    layer->setPicture(format("DonutView_DecorateUse%d_%d.png", c, t));
    layer->setVisible(true);
  }
  kitchen().hint()->Particle(s.plate->position(), 0, false);
  // Indexes 1 and 2 are categories 2 and 3; category 1 is optional. levelCompleted keeps later
  // changes of decoration from handing over to the panel again.
  if (s.used[1] && s.used[2] && !s.levelCompleted) {
    s.levelCompleted = true;
    kitchen().handOverToPanel();
  }
}

}  // namespace donut
