// Stage 6 of the pizza kitchen, first half: the layer of the last two stages is built (the
// pizza, the topping panel and its popup, the oven, the serving panels), then the child picks a
// topping category, chooses toppings in the popup and they fall onto the pizza.
#include <array>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/ScrollView.h"
#include "game/EffectHelpers.h"
#include "game/Hand_Indication.h"
#include "game/PizzaView.h"
#include "game/ScreenSupport.h"

using namespace eng;

namespace {
constexpr Vec2 kPizzaAt{680, 236};
// Offset of the whole popup layer: a thumb at y 485 waits at 1985, out of reach of touches.
constexpr Vec2 kPopupAway{0, 1500};
constexpr Vec2 kDoneAt{1082, 577};
constexpr std::array<Vec2, 3> kExtraAt{{{648, 242}, {1011, 384}, {153, 304}}};
constexpr std::array<float, 4> kCategoryY{420, 300, 180, 60};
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

ScrollView* PizzaView::addPanelList(Sprite* panel, float innerHeight) {
  // The panel must have its picture already, since the list takes its width from it. For a panel
  // 300 wide the inner container is 280, and the callers' thumbs stand at x 280 / 2 + 5 = 145.
  const float width = panel->contentSize().width;
  auto list = ScrollView::create();
  list->setNudgeWhenShown(true);  // one small nudge as it opens: it scrolls
  list->setDirection(ScrollView::Direction::Vertical);
  list->setAnchorPoint({0, 0});
  list->setPosition(kListAt);
  list->setContentSize({width, kListViewHeight});
  list->setInnerContainerSize({width - 20, innerHeight});
  list->setTouchEnabled(false);
  list->jumpToTop();
  ScrollView* raw = list.get();
  panel->addChild(list, 0);
  return raw;
}

void PizzaView::buildToppings() {
  Toppings& t = toppings_;
  for (size_t k = 0; k < kExtraAt.size(); ++k) {
    Sprite* extra = createSprite(this, numbered("PV_S8_UseItem_", static_cast<int>(k + 1), 1), kExtraAt[k], 1, 1, 0);
    extra->setVisible(false);
    serving_.extras[k] = extra;
  }
  t.peel = createSprite(this, "PV_S5_Pizza_Wood.png", kPizzaAt, 1, 1, 0);
  // The peel can't be picked up before OvenEnter raises it to 255.
  t.peel->setOpacity(kUsed);
  t.base = createSprite(this, "PV_S5_Pizza_capati.png", kPizzaAt, 1, 1, 0);
  // Sauce, smoke and later the topping pieces are children of the base, so they move and shrink
  // with it on the way into the oven.
  Size base = t.base->contentSize();
  createSprite(t.base, "PV_S5_Pizza_Soure.png", {base.width / 2, base.height / 2}, 1, 1, 0);
  t.smoke = addStoppedEmitter(t.base, "PizzaSmokePart.plist", {205, 145}, 25);

  t.panel = createSprite(this, "PV_S6_SidePanel.png", kPanelAway, 1, 1, 15);
  t.list = addPanelList(t.panel, 500);
  const float thumbX = t.list->innerContainerSize().width / 2 + 5;
  for (size_t k = 0; k < kCategoryY.size(); ++k)
    t.categories[k] = createSprite(t.list->innerContainer(), "PV_S6_MainThumb_" + std::to_string(k + 1) + ".png",
                                   {thumbX, kCategoryY[k]}, 1, 1, 0);

  auto popup = Layer::create();
  popup->setPosition(kPopupAway);
  t.popup = popup.get();
  addChild(popup, 0);
  t.popupPicture = createSprite(t.popup, "PV_S6_SubPanelPopup_1.png", screenCentre(), 1, 1, 0);
  for (size_t j = 0; j < kGrid.size(); ++j)
    t.thumbs[j] = createSprite(t.popup, numbered("PV_S6_SubPanelThumb_", 1, static_cast<int>(j + 1)), kGrid[j], 1, 1, 0);
  t.done = createSprite(t.popup, "Popup_done.png", kDoneAt, 1, 1, 0);
  t.done->setVisible(false);
  pulseSlowly(t.done);

  buildOven();
  buildServingPanels();

  // The panel slides in once the layer has settled; input waits for it.
  Sprite* panel = t.panel;
  ScrollView* list = t.list;
  // The 0.5 s wait runs on the background and so is itself the touch lock. The list scrolls only
  // after the panel's own 0.5 s move, one second after the build.
  background()->runAction(Sequence::create(
      DelayTime::create(0.5), CallFunc::create([panel, list] {
        playToolEntry();
        panel->runAction(Sequence::create(EaseBackOut::create(MoveBy::create(0.5, {-500, 0})),
                                          CallFunc::create([list] { list->setTouchEnabled(true); })));
      })));
}

// --- The tap rule of the side panels' lists: a short touch inside the list's view.

bool PizzaView::tapsList(const Sprite* panel, const ScrollView* list, Vec2 point) const {
  // A touch that went from (100, 200) to (106, 208) moved exactly 10 and already counts as a
  // scroll.
  if (point.distance(touchStart) >= 10) return false;
  const Vec2 at = list->position();
  const Size size = list->viewSize();
  // The list's position is in its panel's space, so the point goes through world space into the
  // panel's. A panel that is away takes its view along, and a tap on the screen no longer matches.
  const Rect view{at.x, at.y, size.width, size.height};
  return view.containsPoint(panel->convertToNodeSpace(convertToWorldSpace(point)));
}

// --- Stage 6's touches (the oven's part is in PizzaView_Oven.cpp).

void PizzaView::toppingsBegan(Vec2 point) {
  Toppings& t = toppings_;
  // Tested first, so done wins where its box overlaps a thumb. A parked popup leaves its thumbs at
  // 255 but out of reach, and touches fall through to the oven.
  if (t.done->isVisible() && touches(t.done, point)) {
    closePopup();
    return;
  }
  // Ready means visible too: category 4 hides thumbs 5 to 8, which an earlier category may have
  // left at 255, and a hidden thumb must not be chosen.
  for (size_t j = 0; j < t.thumbs.size(); ++j) {
    if (isReady(t.thumbs[j]) && touches(t.thumbs[j], point)) {
      toggleTopping(static_cast<int>(j + 1));
      return;
    }
  }
  ovenBegan(point);
}

void PizzaView::toppingsMoved(Vec2 point) { ovenMoved(point); }

void PizzaView::toppingsEnded(Vec2 point) {
  Toppings& t = toppings_;
  if (t.popupOpen) return;  // nothing under the popup ends a touch
  // A missed oven drag uses up the touch, so it isn't also read as a tap on the list.
  if (ovenEnded(point)) return;
  if (!tapsList(t.panel, t.list, point)) return;
  for (size_t k = 0; k < t.categories.size(); ++k) {
    Sprite* thumb = t.categories[k];
    if (thumb->opacity() == kReady && touches(thumb, point)) {
      chooseCategory(static_cast<int>(k + 1));
      return;
    }
  }
}

void PizzaView::chooseCategory(int category) {
  Toppings& t = toppings_;
  Sprite* thumb = t.categories[static_cast<size_t>(category - 1)];
  TapSound();
  lockTouches(1.5f);
  thumb->setOpacity(kChosen);  // each category is chosen once
  thumb->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.3, 0.8f)), ScaleTo::create(0.3, 1.0f)));
  t.category = category;
  S6_PopupOpen();
  // An earlier category may have brought the button up. It returns after the popup has closed, so
  // the oven can't be called in while toppings are being chosen.
  nextButton()->setVisible(false);
}

int PizzaView::toppingCount(int category) { return category == kFewCategory ? 4 : 8; }

void PizzaView::S6_PopupOpen() {
  Toppings& t = toppings_;
  const int category = t.category;
  const int used = toppingCount(category);
  // An entry is 0 when not selected, else the topping's number; each opening starts with none.
  t.selected.fill(0);
  for (int j = 1; j <= 8; ++j) {
    Sprite* thumb = t.thumbs[static_cast<size_t>(j - 1)];
    // Category 4 uses 4 thumbs, so 5 to 8 are hidden; the other categories show them again below.
    if (j > used) {
      thumb->setVisible(false);
      continue;
    }
    thumb->setVisible(true);
    thumb->runAction(TintTo::create(0.5, 255, 255, 255));
    thumb->setPosition(category == kFewCategory ? kFewGrid[static_cast<size_t>(j - 1)] : kGrid[static_cast<size_t>(j - 1)]);
  }
  t.popupOpen = true;
  t.popupPicture->setPicture("PV_S6_SubPanelPopup_" + std::to_string(category) + ".png");
  for (int j = 1; j <= used; ++j) {
    Sprite* thumb = t.thumbs[static_cast<size_t>(j - 1)];
    // Thumbs ride in at 254 and don't answer; the callback sets 255 when the popup has arrived.
    thumb->setOpacity(kUsed);
    thumb->setPicture(numbered("PV_S6_SubPanelThumb_", category, j));
  }
  playToolEntry();
  auto thumbs = t.thumbs;
  t.popup->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.5, {0, 0})), CallFunc::create([thumbs, used] {
                                        for (int j = 0; j < used; ++j) thumbs[static_cast<size_t>(j)]->setOpacity(kReady);
                                      })));
}

// A tap selects or unselects. With 2 and 5 selected, tapping 2 leaves 5 and done stays; tapping 5
// then hides done, so the popup can't be closed with nothing selected.
void PizzaView::toggleTopping(int j) {
  Toppings& t = toppings_;
  Sprite* thumb = t.thumbs[static_cast<size_t>(j - 1)];
  int& selection = t.selected[static_cast<size_t>(j - 1)];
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
  // Tint and bounce are separate actions and run at the same time. The 0.6 s lock lasts as long as
  // the bounce, which keeps a second tap from disturbing the scale.
  thumb->runAction(TintTo::create(0.5, 100, 100, 100));
  thumb->runAction(Sequence::create(ScaleTo::create(0.3, 0.9f), ScaleTo::create(0.3, 1.0f)));
  lockTouches(0.6f);
  t.done->setVisible(true);
}

void PizzaView::closePopup() {
  Toppings& t = toppings_;
  TapSound();
  // The popup's 0.5 s exit and the 0.5 s pause add up to this lock. The pieces start when the
  // popup is gone, and the last of them land 0.3 s after the praise begins.
  lockTouches(1.0f);
  t.popup->runAction(Sequence::create(EaseBackIn::create(MoveTo::create(0.5, kPopupAway)),
                                      CallFunc::create([this] { placeToppings(); }), DelayTime::create(0.5),
                                      CallFunc::create([this] {
                                        celebrate(toppings_.peel->position());
                                        showNextButton();
                                      })));
}

void PizzaView::placeToppings() {
  Toppings& t = toppings_;
  t.popupOpen = false;
  t.done->setVisible(false);
  // Forgets the pointers only: pieces of earlier categories remain on the base as its children.
  t.pieces.clear();
  for (int j = 1; j <= toppingCount(t.category); ++j) {
    if (t.selected[static_cast<size_t>(j - 1)] == 0) continue;
    for (int i = 0; i < kPiecesPerTopping; ++i) {
      // A place on the base, 100 above it: the piece drops onto the pizza.
      Vec2 at{static_cast<float>(randomInt(kPieceMinX, kPieceMaxX)),
              static_cast<float>(randomInt(kPieceMinY, kPieceMaxY) + 100)};
      Sprite* piece = createSprite(t.base, numbered("PV_S6_UseTopping_", t.category, j), at, 1, 1, 0);
      // Pieces fall one after another: the first waits 0.1 s and lands at 0.4 s, the fifth waits
      // 0.5 s and lands at 0.8 s. A piece drawn for y 150 starts at 250 and drops to 150.
      piece->runAction(Sequence::create(DelayTime::create((i + 1) * 0.1), MoveBy::create(0.3, {0, -100})));
      t.pieces.push_back(piece);
    }
  }
}

void PizzaView::toppingsNext() {
  playToolEntry();
  // OvenEnter waits for the end of this move, so the panel has cleared the right side before the
  // oven comes in from there.
  toppings_.panel->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5, {kOffstage, 0})),
                                              CallFunc::create([this] { OvenEnter(); })));
}
