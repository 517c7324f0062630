// The pizza kitchen's serving stage (ServingStage.h).
#include "game/kitchens/pizza/ServingStage.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ScrollView.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchen/ThumbList.h"
#include "game/kitchens/pizza/PizzaView.h"
#include "game/kitchens/pizza/ToppingsStage.h"
#include "game/ScreenSupport.h"

using namespace eng;

namespace pizza {

namespace {
// Moves the baked pizza to the middle and lets the player set one extra per category around it,
// then ends the level. It shares a layer with the toppings stage, which calls the two build
// methods here and still owns the pizza and oven that are moved. The next button comes through
// nextInLayer twice, and the confirmed flag picks the branch. In between, a category tap swaps the
// category panel for the item panel, an item tap shows an extra, and the done button swaps the
// panels back and sets confirmed. Opacity doubles as state: a thumb answers a touch only at
// kReady.
constexpr std::array<Vec2, 3> kCategoryAt{{{76, 392}, {76, 252}, {76, 121}}};
// Eight rows 120 apart, with 60 left above the first and below the last: 900 + 60 = 960, the
// number given to sideListLook in buildPanels. Change the two together.
constexpr std::array<float, 8> kItemY{900, 780, 660, 540, 420, 300, 180, 60};
constexpr Vec2 kDoneAt{9, 486};
constexpr float kServedY = 233;

// Indexed by category - 1, so an extra of category 2 lands at {1011, 384}.
constexpr std::array<Vec2, 3> kExtraAt{{{648, 242}, {1011, 384}, {153, 304}}};

// Both numbers count from 1 in the picture names: numbered("PV_S8_UseItem_", 2, 5) gives
// "PV_S8_UseItem_2_5.png".
std::string numbered(const char* prefix, int a, int b) {
  return std::string(prefix) + std::to_string(a) + "_" + std::to_string(b) + ".png";
}
}  // namespace

// The result is dereferenced at once, so the kitchen must already hold a ToppingsStage.
ToppingsStage& ServingStage::toppings() const { return *kitchen().stageOf<ToppingsStage>(); }

// Has to run before the toppings stage creates the peel and base: all share order 0, and being
// made first keeps the extras under the pizza.
void ServingStage::buildExtras() {
  for (size_t k = 0; k < kExtraAt.size(); ++k) {
    // Item 1's picture is just a starting value; chooseExtra sets the real one when it makes the
    // sprite visible.
    Sprite* extra = createSprite(&kitchen(), numbered("PV_S8_UseItem_", static_cast<int>(k + 1), 1), kExtraAt[k], 1, 1, 0);
    extra->setVisible(false);
    view_.extras[k] = extra;
  }
}

void ServingStage::buildPanels() {
  View& s = view_;
  s.panel = createSprite(&kitchen(), "PV_S6_SidePanel.png", PizzaView::kPanelAway, 1, 1, 15);
  for (size_t k = 0; k < kCategoryAt.size(); ++k)
    s.categories[k] = createSprite(s.panel, "PV_S8_MainThumb_" + std::to_string(k + 1) + ".png", kCategoryAt[k], 1, 1, 0);
  s.itemPanel = createSprite(&kitchen(), "PV_S6_SidePanel.png", PizzaView::kPanelAway, 1, 1, 15);
  s.done = createSprite(s.itemPanel, "Popup_done.png", kDoneAt, 1, 1, 15);
  s.done->setVisible(false);
  PizzaView::pulseSlowly(s.done);
  s.list = addThumbList(s.itemPanel, sideListLook(s.itemPanel, 960));
  const float thumbX = s.list->innerContainerSize().width / 2 + 5;
  for (size_t j = 0; j < kItemY.size(); ++j)
    s.items[j] = createSprite(s.list->innerContainer(), numbered("PV_S8_SubThumb_", 1, static_cast<int>(j + 1)),
                              {thumbX, kItemY[j]}, 1, 1, 0);
}

// --- The next button in stage 7: first the pizza is served, then (extras confirmed) the end.

void ServingStage::nextInLayer() {
  View& s = view_;
  PizzaView::playToolEntry();
  // Set by confirmExtras, so the first press always takes the serving path below.
  if (s.confirmed) {
    s.panel->runAction(MoveBy::create(0.5, {PizzaView::kOffstage, 0}));
    // The hand-over hangs on the end of this move, so the panels are gone before the completion
    // panel takes over.
    s.itemPanel->runAction(Sequence::create(MoveBy::create(0.5, {PizzaView::kOffstage, 0}),
                                            CallFunc::create([this] { kitchen().handOverToPanel(); })));
    return;
  }
  const Vec2 served{screenCentre().x, kServedY};
  // Order 5 lifts the pizza over the extras and the oven parts (0 to 2) while the side panels stay
  // above it at 15. The scale back to 1 undoes the 0.5 the base was given on its way into the
  // oven.
  for (Sprite* part : {toppings().view().peel, toppings().view().base}) {
    part->setLocalZOrder(5);
    part->runAction(Spawn::create(ScaleTo::create(0.5, 1.0f), MoveTo::create(0.5, served)));
  }
  // The pizza is served on the plate: its wooden peel goes back to the oven, out of sight.
  toppings().view().peel->runAction(FadeOut::create(0.5));
  toppings().oven().oven->runAction(MoveBy::create(0.5, {PizzaView::kOffstage, 0}));
  Sprite* panel = s.panel;
  // The door is a sibling of the oven, not its child, so it needs the same move. Its end also
  // triggers the category panel's entrance.
  toppings().oven().door->runAction(Sequence::create(MoveBy::create(0.5, {PizzaView::kOffstage, 0}), CallFunc::create([this, panel] {
                                           kitchen().lockTouches(0.6f);
                                           PizzaView::playToolEntry();
                                           panel->runAction(MoveTo::create(0.5, PizzaView::kPanelAt));
                                           kitchen().stageArrived();  // the lock covers the panel's way in
                                         })));
}

// --- Touches.

void ServingStage::began(Vec2 point) {
  View& s = view_;
  // Done is tested first. It stays visible once an extra has been chosen, so a category opened
  // later can be confirmed without another choice.
  if (s.done->isVisible() && kitchen().touches(s.done, point)) {
    confirmExtras();
    return;
  }
  for (size_t k = 0; k < s.categories.size(); ++k) {
    Sprite* thumb = s.categories[k];
    if (thumb->opacity() == PizzaView::kReady && kitchen().touches(thumb, point)) {
      chooseExtrasCategory(static_cast<int>(k + 1));
      return;
    }
  }
}

void ServingStage::ended(Vec2 point) {
  View& s = view_;
  // Items sit in a scrolling list, so they are chosen on release and only after tapsList accepts
  // the touch; categories answer on touch-down.
  if (!kitchen().tapsList(s.itemPanel, s.list, point)) return;
  for (size_t j = 0; j < s.items.size(); ++j) {
    if (s.items[j]->opacity() == PizzaView::kReady && kitchen().touches(s.items[j], point)) {
      chooseExtra(static_cast<int>(j + 1));
      return;
    }
  }
}

void ServingStage::chooseExtrasCategory(int category) {
  View& s = view_;
  // Stored before the animation because SubPanelCome reads it 0.6 s later; the 1 s lock outlasts
  // that wait.
  s.category = category;
  TapSound();
  kitchen().lockTouches(1.0f);
  // Categories can be chosen again: the thumb stays ready.
  s.categories[static_cast<size_t>(category - 1)]->runAction(Sequence::create(
      ScaleTo::create(0.3, 0.9f), ScaleTo::create(0.3, 1.0f), CallFunc::create([this] { SubPanelCome(); })));
}

// One set of eight thumbs serves all three categories, so pictures and chosen marks are reset here
// on each opening.
void ServingStage::SubPanelCome() {
  View& s = view_;
  kitchen().lockTouches(1.0f);
  // The category panel jumps away without animation; confirmExtras brings it back with an absolute
  // MoveTo, so the offset can't build up.
  s.panel->setPosition(s.panel->position().x + PizzaView::kOffstage, s.panel->position().y);
  for (size_t j = 0; j < s.items.size(); ++j) {
    s.items[j]->setPicture(numbered("PV_S8_SubThumb_", s.category, static_cast<int>(j + 1)));
    s.items[j]->setOpacity(PizzaView::kReady);
  }
  ScrollView* list = s.list;
  // Touch scrolling stays off until the slide (0.5 s) and the display scroll (1 s) are over.
  list->setTouchEnabled(false);
  list->scrollToTop(1, false);
  // In, then the list shows off its length by scrolling to its bottom before it can be scrolled.
  s.itemPanel->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.5, PizzaView::kPanelAt)),
                                          CallFunc::create([list] { list->scrollToBottom(1, false); }),
                                          DelayTime::create(1), CallFunc::create([list] { list->setTouchEnabled(true); })));
}

void ServingStage::chooseExtra(int j) {
  View& s = view_;
  TapSound();
  kitchen().lockTouches(1.5f);
  // Resetting all items first leaves exactly one marked as chosen.
  for (Sprite* item : s.items) item->setOpacity(PizzaView::kReady);
  Sprite* thumb = s.items[static_cast<size_t>(j - 1)];
  thumb->setOpacity(PizzaView::kChosen);
  thumb->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.3, 0.8f)), ScaleTo::create(0.3, 1.0f)));
  // A category has a single extra sprite, so a second choice replaces the first. Category 2 with j
  // = 5 puts "PV_S8_UseItem_2_5.png" on extras[1].
  Sprite* extra = s.extras[static_cast<size_t>(s.category - 1)];
  // Zero opacity makes a replacement fade in just as a first choice does.
  extra->setOpacity(0);
  extra->setVisible(true);
  extra->setPicture(numbered("PV_S8_UseItem_", s.category, j));
  extra->runAction(FadeTo::create(0.3, 255));
  kitchen().celebrateStep(extra->position());
  s.done->setVisible(true);
}

void ServingStage::confirmExtras() {
  View& s = view_;
  TapSound();
  kitchen().lockTouches(1.0f);
  Sprite* panel = s.panel;
  // The category panel starts back only when the item panel has left. The 0.5 s delay then waits
  // for it, which brings the whole sequence to the 1 s of the touch lock.
  s.itemPanel->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5, {500, 0})), CallFunc::create([panel] {
                                            panel->runAction(EaseBackOut::create(MoveTo::create(0.5, PizzaView::kPanelAt)));
                                          }),
                                          DelayTime::create(0.5), CallFunc::create([this] {
                                            kitchen().showNextButton();
                                            // Set together with showing the button, so the press
                                            // that follows ends the level instead of serving
                                            // again.
                                            view_.confirmed = true;
                                          })));
}

}  // namespace pizza
