#pragma once
// A pizza kitchen opened on a given stage, with the touches its stage tests repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "game/GlobalVariables.h"
#include "game/kitchens/pizza/DoughStage.h"
#include "game/kitchens/pizza/PizzaView.h"
#include "game/kitchens/pizza/ServingStage.h"
#include "game/kitchens/pizza/ToppingsStage.h"
#include "tests/support/KitchenHarness.h"

namespace pizza_test {

using eng::Vec2;

// Finger places: over the bowl, and over the stirring area (its tip lands 80 lower).
inline constexpr Vec2 kBowl{690, 268};
inline constexpr Vec2 kStirA{640, 400};
inline constexpr Vec2 kStirB{740, 410};
inline constexpr Vec2 kAboveStirArea{690, 600};

struct PizzaKitchen : testing_support::KitchenHarness<PizzaView> {
  explicit PizzaKitchen(int stage = 1) {
    whichLevel = 2;
    CountPizzaView = stage;
    open();
  }
  const PizzaView::Tool& tool(int k) const { return view->tools()[static_cast<size_t>(k - 1)]; }
  const pizza::DoughStage& doughStage() const { return *view->stageOf<pizza::DoughStage>(); }

  // Steps until the current tool has arrived and is ready to pick up.
  void waitForTool(int k) {
    for (int f = 0; f < 600 && !(view->currentTool() == k && tool(k).panel->opacity() == PizzaView::kReady); ++f)
      h.step();
    ASSERT_EQ(view->currentTool(), k);
    ASSERT_EQ(tool(k).panel->opacity(), PizzaView::kReady);
  }
  // Picks tool k up and drops it on the bowl; returns when the next tool is ready.
  void pourTool(int k) {
    waitForTool(k);
    h.drag({tool(k).home, kBowl}, 0.3);
    waitForTool(k + 1);
  }
  void bringTheStirrer() {
    for (int k = 1; k <= 4; ++k) pourTool(k);
  }
  // With the finger down on the stirrer: n move events inside the stirring area.
  void stir(int n) { wiggle(kStirB, kStirA, n); }
  void pickUpStirrer() {
    waitForTool(5);
    h.touchDown(tool(5).home);
    h.step();
  }
  // Steps until the busy lock is free.
  void waitForInput() { waitUntil([&] { return !view->isTouchLocked(); }, 10); }
};

// The layer of the last two stages: toppings, the oven, serving.
struct LastLayer : PizzaKitchen {
  static constexpr Vec2 kNext{1316, 100};
  static constexpr Vec2 kDoor{953, 138};
  static constexpr Vec2 kOvenButton{1179, 297};

  LastLayer() : PizzaKitchen(6) {}
  const pizza::ToppingsStage::View& t() const { return view->stageOf<pizza::ToppingsStage>()->view(); }
  const pizza::ToppingsStage::Oven& o() const { return view->stageOf<pizza::ToppingsStage>()->oven(); }
  const pizza::ServingStage::View& s() const { return view->stageOf<pizza::ServingStage>()->view(); }
  void step(int frames) { h.step(frames); }
  Vec2 categoryAt(int c) const { return at(t().categories[static_cast<size_t>(c - 1)]); }
  Vec2 thumbAt(int j) const { return at(t().thumbs[static_cast<size_t>(j - 1)]); }
  bool nextReady() const { return view->nextButton()->isVisible() && view->nextButton()->opacity() == 255; }

  void waitForThePanel() {
    ASSERT_TRUE(waitUntil([&] { return t().panel->position() == PizzaView::kPanelAt && !view->isTouchLocked(); }, 3));
  }
  // Taps a category thumb and waits until the popup's thumbs are ready.
  void openCategory(int c) {
    waitForThePanel();
    // The list shows its top; the last thumb is only half in view until the list is pushed up.
    if (!t().list->worldViewRect().containsPoint(categoryAt(c))) {
      h.drag({{1317, 300}, {1317, 420}}, 0.3);
      step(30);
    }
    h.tap(categoryAt(c));
    ASSERT_TRUE(t().popupOpen) << "category " << c;
    ASSERT_TRUE(waitUntil([&] { return t().thumbs[0]->opacity() == PizzaView::kReady && !view->isTouchLocked(); }, 3));
  }
  void tapTopping(int j) {
    waitForInput();
    h.tap(thumbAt(j));
  }
  // The popup's done button; returns once the next button shows.
  void done() {
    waitForInput();
    h.tap(at(t().done));
    ASSERT_TRUE(waitUntil([&] { return nextReady(); }, 3));
  }
  void tapNext() {
    waitForInput();
    h.tap(kNext);
  }
  // Toppings of one category, the next button, the pizza into the oven, the door closed.
  void readyToBake() {
    openCategory(1);
    tapTopping(2);
    done();
    intoTheOven();
  }
  // From the toppings' next button to the door closed.
  void intoTheOven() {
    tapNext();
    ASSERT_TRUE(waitUntil([&] { return t().peel->opacity() == PizzaView::kReady; }, 3));
    waitForInput();
    h.drag({at(t().peel), {997, 286}}, 0.4);
    ASSERT_TRUE(waitUntil([&] { return o().door->opacity() == PizzaView::kReady; }, 2));
    h.tap(kDoor);
    ASSERT_EQ(o().button->opacity(), PizzaView::kReady);
  }
  // Bakes and takes the pizza out: the counter is 7 and the next button shows.
  void bake() {
    readyToBake();
    bakeAndTakeOut();
  }
  void bakeAndTakeOut() {
    h.tap(kOvenButton);
    ASSERT_TRUE(waitUntil([&] { return o().baked && !view->isTouchLocked(); }, 6));
    h.tap(kOvenButton);
    ASSERT_EQ(CountPizzaView, 7);
  }
  // Bakes, then the next button brings the extras panel in.
  void toServing() {
    bake();
    tapNext();
    ASSERT_TRUE(waitUntil([&] { return s().panel->position() == PizzaView::kPanelAt && !view->isTouchLocked(); }, 3));
  }
  void chooseExtrasCategory(int c) {
    waitForInput();
    h.tap(at(s().categories[static_cast<size_t>(c - 1)]));
    ASSERT_TRUE(waitUntil([&] {
      return s().category == c && s().itemPanel->position() == PizzaView::kPanelAt && s().list->isTouchEnabled() &&
             !view->isTouchLocked();
    }, 4));
  }
  // An item thumb that shows in the list's view, from the bottom of the list (where it rests).
  void chooseExtra(int j) {
    waitForInput();
    h.tap(at(s().items[static_cast<size_t>(j - 1)]));
  }
};

// The hand is sliding from `from` towards `to` (it runs 1 s per slide): shown, moving, and on
// the way between the two.
inline bool handSlides(const PizzaKitchen& k, Vec2 from, Vec2 to) {
  eng::Sprite* hand = k.hand();
  const Vec2 at = hand->position(), way = to - from;
  const float length = way.length();
  if (length < 1) return false;
  const float along = ((at.x - from.x) * way.x + (at.y - from.y) * way.y) / length;
  const float aside = std::abs((at.x - from.x) * way.y - (at.y - from.y) * way.x) / length;
  return hand->opacity() == 255 && hand->isRunningAction() && aside < 1 && along >= 0 && along <= length;
}
inline double lastStopAll(const PizzaKitchen& k) {
  double t = -1;
  for (auto& e : k.h.audioEvents())
    if (e.kind == "stop-all") t = e.time;
  return t;
}
// Every effect was stopped in the frame just stepped, which began at `frameStart`.
inline bool stoppedInFrame(const PizzaKitchen& k, double frameStart) {
  double t = lastStopAll(k);
  return t >= frameStart - 1e-9 && t <= frameStart + testing_support::GameHarness::kFrame + 1e-9;
}

}  // namespace pizza_test
