#pragma once
// A burger kitchen opened on a given stage, with the steps its stage tests repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "game/kitchens/burger/BurgerViewNew.h"
#include "game/GlobalVariables.h"
#include "tests/support/KitchenHarness.h"

namespace burger_test {

using eng::Vec2;

inline constexpr Vec2 kMachine{694, 368};
inline constexpr Vec2 kBeside{300, 650};  // over nothing
inline constexpr Vec2 kNext{1316, 100};
inline constexpr Vec2 kPan{645, 348};
inline constexpr Vec2 kStoveButton{535, 180};
inline constexpr Vec2 kTurner{853, 348};

struct BurgerKitchen : testing_support::KitchenHarness<BurgerViewNew> {
  explicit BurgerKitchen(int stage = 1) {
    whichLevel = 4;
    CountBurgerView = stage;
    open();
  }
  const BurgerViewNew::Tool& tool(int k) const { return view->tools()[static_cast<size_t>(k - 1)]; }
  static bool ready(const eng::Node* n) { return n->opacity() == BurgerViewNew::kReady && n->isVisible(); }
  // Steps until tool k is current and ready to pick up.
  void waitForTool(int k) {
    ASSERT_TRUE(waitUntil([&] {
      return view->currentTool() == k && ready(tool(k).panel) && !tool(k).panel->isRunningAction() && !view->isTouchLocked();
    }))
        << "tool " << k;
  }
  // Picks tool k up and drops it on the machine.
  void dropTool(int k) {
    waitForTool(k);
    h.drag({tool(k).home, kMachine}, 0.3);
  }
  // Waits for the node to be ready (and the busy lock free), then taps it.
  void tapWhenReady(eng::Node* n, Vec2 at) {
    ASSERT_TRUE(waitUntil([&] { return ready(n) && !view->isTouchLocked(); })) << "waiting to tap at " << at.x << "," << at.y;
    h.tap(at);
  }
  void cutButter() { tapWhenReady(view->butterKnife(), {786, 570}); }  // where the knife comes to
  void openDoor() { tapWhenReady(view->door(), kMachine); }
  void pressButton() { tapWhenReady(view->machineButton(), {575, 375}); }
  // Flour, egg, yeast, butter with its cut, water: the door is ready to open.
  void fillTheMachine() {
    for (int k = 1; k <= 5; ++k) {
      dropTool(k);
      if (k == 4) cutButter();
    }
  }
  // Everything up to the first run's end and its stop: the seeds are on their way in.
  void makeTheDoughBall() {
    fillTheMachine();
    openDoor();
    pressButton();
    pressButton();
  }
  // --- Side panels (frying and assembly).
  // Scrolls the list so the thumb is in the middle of its view, then waits for the lock.
  void bringIntoView(eng::ScrollView* list, eng::Node* thumb) {
    const float offsetY = list->viewSize().height / 2 - thumb->position().y;
    list->setScrollOffset({0, std::clamp(offsetY, list->minOffset().y, 0.0f)});
    waitUntil([&] { return !view->isTouchLocked(); }, 2);
  }
  // Waits until the panel has come in and its list has rolled down.
  bool panelIn(eng::Sprite* panel, eng::ScrollView* list) {
    return waitUntil([&] {
      return panel->position().x < 1400 && !panel->isRunningAction() && !list->isAutoScrolling() && !view->isTouchLocked();
    });
  }

  // --- Frying.
  void oilThePan() {
    waitForTool(1);
    h.drag({tool(1).home, kPan}, 0.3);
    ASSERT_TRUE(panelIn(view->pattyPanel(), view->pattyList()));
  }
  void choosePatty(int j) {
    eng::Node* thumb = view->pattyThumb(j);
    bringIntoView(view->pattyList(), thumb);
    h.tap(at(thumb));
    waitUntil([&] { return !view->isTouchLocked(); }, 1);
  }
  void pattyDone() { tapWhenReady(view->pattyDone(), at(view->pattyDone())); }
  void switchStove() { tapWhenReady(view->stoveButton(), kStoveButton); }
  void turn() { tapWhenReady(view->turner(), kTurner); }
  void salt() {
    waitForTool(2);
    h.drag({tool(2).home, kPan}, 0.3);
  }
  // From the start of the frying stage to the cooked patty with the stove still on.
  void cookPatty(int j) {
    oilThePan();
    choosePatty(j);
    pattyDone();
    switchStove();
    turn();
    salt();
    turn();
  }

  // --- Assembly.
  void chooseCategory(int c) {
    ASSERT_TRUE(waitUntil([&] {
      return ready(view->categoryThumb(c)) && view->categoryPanel()->position().x < 1400 &&
             !view->categoryPanel()->isRunningAction() && !view->isTouchLocked();
    }));
    h.tap(at(view->categoryThumb(c)));
    ASSERT_TRUE(panelIn(view->itemPanel(), view->itemList()));
  }
  void placeItem(int j) {
    bringIntoView(view->itemList(), view->itemThumb(j));
    h.tap(at(view->itemThumb(j)));
    waitUntil([&] { return !view->isTouchLocked(); }, 2);
  }
  void closeItems() {
    tapWhenReady(view->itemDone(), at(view->itemDone()));
    waitUntil([&] { return view->categoryPanel()->position().x < 1400 && !view->isTouchLocked(); }, 2);
  }
};

}  // namespace burger_test
