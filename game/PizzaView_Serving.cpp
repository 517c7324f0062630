// Stage 7 of the pizza kitchen, in the layer stage 6 built: the baked pizza comes to the middle,
// the child sets extras around it from three categories, and the level ends.
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ScrollView.h"
#include "game/EffectHelpers.h"
#include "game/Hand_Indication.h"
#include "game/PizzaView.h"
#include "game/ScreenSupport.h"

using namespace eng;

namespace {
constexpr std::array<Vec2, 3> kCategoryAt{{{76, 392}, {76, 252}, {76, 121}}};
// Eight rows of 120 in a list 960 high, each thumb in the middle of its row: the top one at 960 -
// 60 = 900.
constexpr std::array<float, 8> kItemY{900, 780, 660, 540, 420, 300, 180, 60};
constexpr Vec2 kDoneAt{9, 486};
constexpr float kServedY = 233;

// Category first, then item: "PV_S8_SubThumb_" with 2 and 3 gives "PV_S8_SubThumb_2_3.png".
std::string numbered(const char* prefix, int a, int b) {
  return std::string(prefix) + std::to_string(a) + "_" + std::to_string(b) + ".png";
}
}  // namespace

void PizzaView::buildServingPanels() {
  Serving& s = serving_;
  s.panel = createSprite(this, "PV_S6_SidePanel.png", kPanelAway, 1, 1, 15);
  for (size_t k = 0; k < kCategoryAt.size(); ++k)
    s.categories[k] = createSprite(s.panel, "PV_S8_MainThumb_" + std::to_string(k + 1) + ".png", kCategoryAt[k], 1, 1, 0);
  s.itemPanel = createSprite(this, "PV_S6_SidePanel.png", kPanelAway, 1, 1, 15);
  s.done = createSprite(s.itemPanel, "Popup_done.png", kDoneAt, 1, 1, 15);
  // Shown by the first chosen extra. servingBegan uses this visibility as its test, so the panel
  // can't be confirmed before something was chosen.
  s.done->setVisible(false);
  pulseSlowly(s.done);
  s.list = addPanelList(s.itemPanel, 960);
  const float thumbX = s.list->innerContainerSize().width / 2 + 5;
  // Category 1's pictures are only a start: SubPanelCome gives the same eight sprites the pictures
  // of the chosen category.
  for (size_t j = 0; j < kItemY.size(); ++j)
    s.items[j] = createSprite(s.list->innerContainer(), numbered("PV_S8_SubThumb_", 1, static_cast<int>(j + 1)),
                              {thumbX, kItemY[j]}, 1, 1, 0);
}

// --- The next button in stage 7: first the pizza is served, then (extras confirmed) the end.

void PizzaView::servingNext() {
  // The confirmed flag tells the two presses apart. On the second, the hand-over hangs on the item
  // panel's move, so the completion panel waits 0.5 s for both panels to leave.
  Serving& s = serving_;
  playToolEntry();
  if (s.confirmed) {
    s.panel->runAction(MoveBy::create(0.5, {kOffstage, 0}));
    s.itemPanel->runAction(Sequence::create(MoveBy::create(0.5, {kOffstage, 0}),
                                            CallFunc::create([this] { handOverToPanel(); })));
    return;
  }
  const Vec2 served{screenCentre().x, kServedY};
  // z 5 lifts the pizza from its place behind the door (z 2), and the base grows back from the
  // half size it got in the oven.
  for (Sprite* part : {toppings_.peel, toppings_.base}) {
    part->setLocalZOrder(5);
    part->runAction(Spawn::create(ScaleTo::create(0.5, 1.0f), MoveTo::create(0.5, served)));
  }
  // The pizza is served on the plate: its wooden peel goes back to the oven, out of sight.
  toppings_.peel->runAction(FadeOut::create(0.5));
  oven_.oven->runAction(MoveBy::create(0.5, {kOffstage, 0}));
  Sprite* panel = s.panel;
  oven_.door->runAction(Sequence::create(MoveBy::create(0.5, {kOffstage, 0}), CallFunc::create([this, panel] {
                                           lockTouches(0.6f);
                                           playToolEntry();
                                           panel->runAction(MoveTo::create(0.5, kPanelAt));
                                           stageArrived();  // the lock covers the panel's way in
                                         })));
}

// --- Touches.

void PizzaView::servingBegan(Vec2 point) {
  // Only the done button and the categories answer on touch-down. The extras wait for
  // servingEnded, because a touch on their list may turn out to be a scroll.
  Serving& s = serving_;
  if (s.done->isVisible() && touches(s.done, point)) {
    confirmExtras();
    return;
  }
  for (size_t k = 0; k < s.categories.size(); ++k) {
    Sprite* thumb = s.categories[k];
    if (thumb->opacity() == kReady && touches(thumb, point)) {
      chooseExtrasCategory(static_cast<int>(k + 1));
      return;
    }
  }
}

void PizzaView::servingEnded(Vec2 point) {
  Serving& s = serving_;
  // Without this test a row scrolled out of the list's view could still be hit by its bounding
  // box.
  if (!tapsList(s.itemPanel, s.list, point)) return;
  for (size_t j = 0; j < s.items.size(); ++j) {
    if (s.items[j]->opacity() == kReady && touches(s.items[j], point)) {
      chooseExtra(static_cast<int>(j + 1));
      return;
    }
  }
}

void PizzaView::chooseExtrasCategory(int category) {
  Serving& s = serving_;
  s.category = category;
  TapSound();
  // Covers the 0.6 s bounce; SubPanelCome then locks for another second, so there is no gap in
  // which a second category could be tapped.
  lockTouches(1.0f);
  // Categories can be chosen again: the thumb stays ready.
  s.categories[static_cast<size_t>(category - 1)]->runAction(Sequence::create(
      ScaleTo::create(0.3, 0.9f), ScaleTo::create(0.3, 1.0f), CallFunc::create([this] { SubPanelCome(); })));
}

void PizzaView::SubPanelCome() {
  Serving& s = serving_;
  lockTouches(1.0f);
  // Jumps away without an action because the item panel comes in at the same place.
  s.panel->setPosition(s.panel->position().x + kOffstage, s.panel->position().y);
  for (size_t j = 0; j < s.items.size(); ++j) {
    s.items[j]->setPicture(numbered("PV_S8_SubThumb_", s.category, static_cast<int>(j + 1)));
    s.items[j]->setOpacity(kReady);
  }
  ScrollView* list = s.list;
  list->setTouchEnabled(false);
  // A category opened earlier may have left the list scrolled down.
  list->scrollToTop(1, false);
  // In, then the list shows off its length by scrolling to its bottom before it can be scrolled.
  s.itemPanel->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.5, kPanelAt)),
                                          CallFunc::create([list] { list->scrollToBottom(1, false); }),
                                          DelayTime::create(1), CallFunc::create([list] { list->setTouchEnabled(true); })));
}

void PizzaView::chooseExtra(int j) {
  Serving& s = serving_;
  TapSound();
  lockTouches(1.5f);
  // The previous choice becomes selectable again, so that just the new one carries the chosen
  // mark.
  for (Sprite* item : s.items) item->setOpacity(kReady);
  Sprite* thumb = s.items[static_cast<size_t>(j - 1)];
  thumb->setOpacity(kChosen);
  thumb->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.3, 0.8f)), ScaleTo::create(0.3, 1.0f)));
  // Each category has a single sprite, so another choice swaps its picture: category 2, item 3
  // puts "PV_S8_UseItem_2_3.png" on extras[1]. Opacity goes to 0 first so that the swap happens
  // unseen.
  Sprite* extra = s.extras[static_cast<size_t>(s.category - 1)];
  extra->setOpacity(0);
  extra->setVisible(true);
  extra->setPicture(numbered("PV_S8_UseItem_", s.category, j));
  extra->runAction(FadeTo::create(0.3, 255));
  celebrate(extra->position());
  s.done->setVisible(true);
}

void PizzaView::confirmExtras() {
  Serving& s = serving_;
  TapSound();
  lockTouches(1.0f);
  Sprite* panel = s.panel;
  // The item panel takes 0.5 s to leave and the delay waits 0.5 s for the category panel's return,
  // together the 1.0 s of the lock. Only then does confirmed make the next button end the level.
  s.itemPanel->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5, {500, 0})), CallFunc::create([panel] {
                                            panel->runAction(EaseBackOut::create(MoveTo::create(0.5, kPanelAt)));
                                          }),
                                          DelayTime::create(0.5), CallFunc::create([this] {
                                            showNextButton();
                                            serving_.confirmed = true;
                                          })));
}
