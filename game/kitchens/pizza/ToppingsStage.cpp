// The pizza kitchen's toppings stage, first half (ToppingsStage.h): the layer of the last two
// stages is built, then the child picks a topping category, chooses toppings in the popup and
// they fall onto the pizza.
#include "game/kitchens/pizza/ToppingsStage.h"

#include <array>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/ScrollView.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchen/ThumbList.h"
#include "game/kitchens/pizza/PizzaView.h"
#include "game/kitchens/pizza/ServingStage.h"
#include "game/ScreenSupport.h"

using namespace eng;

namespace pizza {

namespace {
// Builds the layer used for toppings, baking and serving, and runs the choice of toppings. A
// category tap opens the popup, thumb taps toggle entries in the selected array, and the done
// button sends the popup away and drops pieces onto the base. Pieces are children of the base, so
// they travel and scale with it through the oven and serving. While popupOpen is set, releases are
// ignored; otherwise touches are shared with the oven methods, whose targets stay inactive until
// nextInLayer leads to OvenEnter.
constexpr Vec2 kPizzaAt{680, 236};
// The popup waits 1500 above its open position of {0, 0}.
constexpr Vec2 kPopupAway{0, 1500};
constexpr Vec2 kDoneAt{1082, 577};
constexpr std::array<float, 4> kCategoryY{420, 300, 180, 60};
// Row by row from the top left; topping j uses entry j - 1.
constexpr std::array<Vec2, 8> kGrid{{{404, 485}, {604, 485}, {804, 485}, {1004, 485},
                                     {404, 240}, {604, 240}, {804, 240}, {1004, 240}}};
// The last category has four larger toppings.
constexpr int kFewCategory = 4;
constexpr std::array<Vec2, 4> kFewGrid{{{505, 458}, {882, 462}, {519, 229}, {884, 233}}};
constexpr int kPiecesPerTopping = 5;
// Where a piece may land, in the base's space (both ends included).
constexpr int kPieceMinX = 71, kPieceMaxX = 320, kPieceMinY = 73, kPieceMaxY = 214;

std::string numbered(const char* prefix, int a, int b) {
  return std::string(prefix) + std::to_string(a) + "_" + std::to_string(b) + ".png";
}
}  // namespace

// --- Building the last layer.

void ToppingsStage::build() {
  View& t = view_;
  // First, so that the extras lie beneath the peel and base, which are added later at the same
  // order 0.
  kitchen().stageOf<ServingStage>()->buildExtras();
  t.peel = createSprite(&kitchen(), "PV_S5_Pizza_Wood.png", kPizzaAt, 1, 1, 0);
  // Not ready yet: ovenBegan ignores the peel until OvenEnter raises its opacity.
  t.peel->setOpacity(PizzaView::kUsed);
  t.base = createSprite(&kitchen(), "PV_S5_Pizza_capati.png", kPizzaAt, 1, 1, 0);
  Size base = t.base->contentSize();
  // The sauce is a child centred in the base's own space, so it needs no moves of its own.
  createSprite(t.base, "PV_S5_Pizza_Soure.png", {base.width / 2, base.height / 2}, 1, 1, 0);
  t.smoke = PizzaView::addStoppedEmitter(t.base, "PizzaSmokePart.plist", {205, 145}, 25);

  t.panel = createSprite(&kitchen(), "PV_S6_SidePanel.png", PizzaView::kPanelAway, 1, 1, 15);
  t.list = addThumbList(t.panel, sideListLook(t.panel, 500));
  const float thumbX = t.list->innerContainerSize().width / 2 + 5;
  for (size_t k = 0; k < kCategoryY.size(); ++k)
    t.categories[k] = createSprite(t.list->innerContainer(), "PV_S6_MainThumb_" + std::to_string(k + 1) + ".png",
                                   {thumbX, kCategoryY[k]}, 1, 1, 0);

  auto popup = Layer::create();
  popup->setPosition(kPopupAway);
  // A plain pointer for the view; it relies on the popup staying a child of the kitchen.
  t.popup = popup.get();
  kitchen().addChild(popup, 0);
  t.popupPicture = createSprite(t.popup, "PV_S6_SubPanelPopup_1.png", screenCentre(), 1, 1, 0);
  for (size_t j = 0; j < kGrid.size(); ++j)
    t.thumbs[j] = createSprite(t.popup, numbered("PV_S6_SubPanelThumb_", 1, static_cast<int>(j + 1)), kGrid[j], 1, 1, 0);
  t.done = createSprite(t.popup, "Popup_done.png", kDoneAt, 1, 1, 0);
  t.done->setVisible(false);
  PizzaView::pulseSlowly(t.done);

  buildOven();
  // Serving continues in this layer, so its panels are made now and wait off screen.
  kitchen().stageOf<ServingStage>()->buildPanels();

  // The panel slides in once the layer has settled; input waits for it.
  Sprite* panel = t.panel;
  ScrollView* list = t.list;
  // The background only carries the timer. With 0.5 s of delay and 0.5 s of slide, the list is
  // switched on about 1 s after the build.
  kitchen().background()->runAction(Sequence::create(
      DelayTime::create(0.5), CallFunc::create([panel, list] {
        PizzaView::playToolEntry();
        panel->runAction(Sequence::create(EaseBackOut::create(MoveBy::create(0.5, {-500, 0})),
                                          CallFunc::create([list] { list->setTouchEnabled(true); })));
      })));
}

// --- Stage 6's touches (the oven's part is in PizzaView_Oven.cpp).

void ToppingsStage::began(Vec2 point) {
  View& t = view_;
  // Done shows only while at least one topping is selected, so the popup can't be closed with an
  // empty choice.
  if (t.done->isVisible() && kitchen().touches(t.done, point)) {
    closePopup();
    return;
  }
  // Ready means visible too: category 4 hides thumbs 5 to 8, which an earlier category may have
  // left at 255, and a hidden thumb must not be chosen.
  for (size_t j = 0; j < t.thumbs.size(); ++j) {
    if (PizzaView::isReady(t.thumbs[j]) && kitchen().touches(t.thumbs[j], point)) {
      toggleTopping(static_cast<int>(j + 1));
      return;
    }
  }
  // Harmless while toppings are being chosen, since the peel, door and button all start at kUsed.
  ovenBegan(point);
}

void ToppingsStage::moved(Vec2 point) { ovenMoved(point); }

void ToppingsStage::ended(Vec2 point) {
  View& t = view_;
  if (t.popupOpen) return;  // nothing under the popup ends a touch
  // True means this release ended a pizza drag, which must not also count as a tap on a category.
  if (ovenEnded(point)) return;
  if (!kitchen().tapsList(t.panel, t.list, point)) return;
  for (size_t k = 0; k < t.categories.size(); ++k) {
    Sprite* thumb = t.categories[k];
    if (thumb->opacity() == PizzaView::kReady && kitchen().touches(thumb, point)) {
      chooseCategory(static_cast<int>(k + 1));
      return;
    }
  }
}

void ToppingsStage::chooseCategory(int category) {
  View& t = view_;
  Sprite* thumb = t.categories[static_cast<size_t>(category - 1)];
  TapSound();
  kitchen().lockTouches(1.5f);
  thumb->setOpacity(PizzaView::kChosen);  // each category is chosen once
  thumb->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.3, 0.8f)), ScaleTo::create(0.3, 1.0f)));
  // Must be set before S6_PopupOpen, which takes its category from here.
  t.category = category;
  S6_PopupOpen();
  // Hidden so the stage can't be left with the popup open; closePopup shows it again.
  kitchen().nextButton()->setVisible(false);
}

int ToppingsStage::toppingCount(int category) { return category == kFewCategory ? 4 : 8; }

// Refills the same eight thumbs for the current category. Selection, tint, position, picture and
// visibility may all be left over from an earlier category, so each is set again.
void ToppingsStage::S6_PopupOpen() {
  View& t = view_;
  const int category = t.category;
  const int used = toppingCount(category);
  t.selected.fill(0);
  for (int j = 1; j <= 8; ++j) {
    Sprite* thumb = t.thumbs[static_cast<size_t>(j - 1)];
    // For category 4 this hides thumbs 5 to 8; the other categories use all eight.
    if (j > used) {
      thumb->setVisible(false);
      continue;
    }
    thumb->setVisible(true);
    // Back to white, because toggleTopping leaves selected thumbs grey.
    thumb->runAction(TintTo::create(0.5, 255, 255, 255));
    // Positions are set for both layouts, since a category opened after the fourth finds thumbs 1
    // to 4 on the wide grid.
    thumb->setPosition(category == kFewCategory ? kFewGrid[static_cast<size_t>(j - 1)] : kGrid[static_cast<size_t>(j - 1)]);
  }
  t.popupOpen = true;
  t.popupPicture->setPicture("PV_S6_SubPanelPopup_" + std::to_string(category) + ".png");
  for (int j = 1; j <= used; ++j) {
    Sprite* thumb = t.thumbs[static_cast<size_t>(j - 1)];
    // Held at kUsed while the popup drops in, so began skips the thumbs; the callback after the
    // 0.5 s move makes them ready.
    thumb->setOpacity(PizzaView::kUsed);
    thumb->setPicture(numbered("PV_S6_SubPanelThumb_", category, j));
  }
  PizzaView::playToolEntry();
  auto thumbs = t.thumbs;
  t.popup->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.5, {0, 0})), CallFunc::create([thumbs, used] {
                                        for (int j = 0; j < used; ++j) thumbs[static_cast<size_t>(j)]->setOpacity(PizzaView::kReady);
                                      })));
}

void ToppingsStage::toggleTopping(int j) {
  View& t = view_;
  Sprite* thumb = t.thumbs[static_cast<size_t>(j - 1)];
  int& selection = t.selected[static_cast<size_t>(j - 1)];
  // A second tap deselects, and done stays only if something else is selected. With 2 and 5
  // chosen, the array holds 2 at index 1 and 5 at index 4; tapping 2 keeps done visible, and
  // tapping 5 after it hides done.
  if (selection != 0) {
    selection = 0;
    bool any = false;
    for (int s : t.selected) any = any || s != 0;
    t.done->setVisible(any);
    thumb->runAction(TintTo::create(0.2, 255, 255, 255));
    return;
  }
  selection = j;
  TapSound();
  thumb->runAction(TintTo::create(0.5, 100, 100, 100));
  thumb->runAction(Sequence::create(ScaleTo::create(0.3, 0.9f), ScaleTo::create(0.3, 1.0f)));
  // Covers the 0.3 + 0.3 s bounce, so a quick second tap can't undo the choice.
  kitchen().lockTouches(0.6f);
  t.done->setVisible(true);
}

void ToppingsStage::closePopup() {
  View& t = view_;
  TapSound();
  kitchen().lockTouches(1.0f);
  // Pieces are placed once the popup is out of the way, at 0.5 s; the celebration and next button
  // follow at 1 s, when the lock runs out.
  t.popup->runAction(Sequence::create(EaseBackIn::create(MoveTo::create(0.5, kPopupAway)),
                                      CallFunc::create([this] { placeToppings(); }), DelayTime::create(0.5),
                                      CallFunc::create([this] {
                                        kitchen().celebrateStep(view_.peel->position());
                                        kitchen().showNextButton();
                                      })));
}

void ToppingsStage::placeToppings() {
  View& t = view_;
  t.popupOpen = false;
  t.done->setVisible(false);
  // Forgets only the pointers: pieces of earlier categories remain on the pizza as children of the
  // base.
  t.pieces.clear();
  for (int j = 1; j <= toppingCount(t.category); ++j) {
    // Five pieces for each selected topping, so three toppings add 15.
    if (t.selected[static_cast<size_t>(j - 1)] == 0) continue;
    for (int i = 0; i < kPiecesPerTopping; ++i) {
      // A place on the base, 100 above it: the piece drops onto the pizza.
      Vec2 at{static_cast<float>(randomInt(kPieceMinX, kPieceMaxX)),
              static_cast<float>(randomInt(kPieceMinY, kPieceMaxY) + 100)};
      Sprite* piece = createSprite(t.base, numbered("PV_S6_UseTopping_", t.category, j), at, 1, 1, 0);
      // The drop of 100 cancels the 100 added to the start height, so a piece starting at 173
      // lands at 73. Delays of 0.1 to 0.5 s make the five fall one after another, the last landing
      // after 0.8 s.
      piece->runAction(Sequence::create(DelayTime::create((i + 1) * 0.1), MoveBy::create(0.3, {0, -100})));
      t.pieces.push_back(piece);
    }
  }
}

void ToppingsStage::nextInLayer() {
  PizzaView::playToolEntry();
  // The oven enters only after the panel has cleared the side it comes from.
  view_.panel->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5, {PizzaView::kOffstage, 0})),
                                              CallFunc::create([this] { OvenEnter(); })));
}

}  // namespace pizza
