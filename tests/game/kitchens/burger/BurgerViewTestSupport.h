#pragma once
// A burger kitchen opened on a given stage, with the steps its stage tests repeat. Each stage
// is read through its view (dough(), slicing(), frying(), assembly()); the tools are those of
// the stage that has them (the dough's or the frying's).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "game/GlobalVariables.h"
#include "game/kitchens/burger/AssemblyStage.h"
#include "game/kitchens/burger/BurgerViewNew.h"
#include "game/kitchens/burger/DoughStage.h"
#include "game/kitchens/burger/FryingStage.h"
#include "game/kitchens/burger/SlicingStage.h"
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
  explicit BurgerKitchen(int stage = 1) { openOn(4, CountBurgerView, stage); }
  const burger::DoughStage::View& dough() const { return view->stageOf<burger::DoughStage>()->view(); }
  const burger::SlicingStage::View& slicing() const { return view->stageOf<burger::SlicingStage>()->view(); }
  const burger::FryingStage::View& frying() const { return view->stageOf<burger::FryingStage>()->view(); }
  const burger::AssemblyStage::View& assembly() const { return view->stageOf<burger::AssemblyStage>()->view(); }
  // The tool flow of the stage the kitchen was opened on: the frying's on stage 3, else the dough's.
  const ToolFlow& tools() const {
    if (view->stageNumber() == 3) return view->stageOf<burger::FryingStage>()->tools();
    return view->stageOf<burger::DoughStage>()->tools();
  }
  const ToolFlow::Tool& tool(int k) const { return tools().tools()[static_cast<size_t>(k - 1)]; }
  eng::Sprite* content(int k) const { return dough().contents[static_cast<size_t>(k - 1)]; }  // 1..5
  eng::Sprite* pattyThumb(int j) const { return frying().pattyThumbs[static_cast<size_t>(j - 1)]; }  // 1..6
  eng::Sprite* categoryThumb(int c) const { return assembly().categoryThumbs[static_cast<size_t>(c - 1)]; }  // 1..2
  eng::Sprite* itemThumb(int j) const { return assembly().itemThumbs[static_cast<size_t>(j - 1)]; }  // 1..6
  static bool ready(const eng::Node* n) { return n->opacity() == BurgerViewNew::kReady && n->isVisible(); }
  // Steps until tool k is current and its panel has come in, ready to pick up.
  void waitForTool(int k) {
    ASSERT_TRUE(waitUntil([&] {
      const eng::Sprite* panel = tool(k).panel;
      return tools().currentNumber() == k && ready(panel) && !panel->isRunningAction() && !view->isTouchLocked();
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
  void cutButter() { tapWhenReady(dough().butterKnife, {786, 570}); }  // where the knife comes to
  void openDoor() { tapWhenReady(dough().door, kMachine); }
  void pressButton() { tapWhenReady(dough().machineButton, {575, 375}); }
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
    ASSERT_TRUE(panelIn(frying().pattyPanel, frying().pattyList));
  }
  void choosePatty(int j) {
    eng::Node* thumb = frying().pattyThumbs[static_cast<size_t>(j - 1)];
    bringIntoView(frying().pattyList, thumb);
    h.tap(at(thumb));
    waitUntil([&] { return !view->isTouchLocked(); }, 1);
  }
  void pattyDone() { tapWhenReady(frying().pattyDone, at(frying().pattyDone)); }
  void switchStove() { tapWhenReady(frying().stoveButton, kStoveButton); }
  void turn() { tapWhenReady(frying().turner, kTurner); }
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
      return ready(categoryThumb(c)) && assembly().categoryPanel->position().x < 1400 &&
             !assembly().categoryPanel->isRunningAction() && !view->isTouchLocked();
    }));
    h.tap(at(categoryThumb(c)));
    ASSERT_TRUE(panelIn(assembly().itemPanel, assembly().itemList));
  }
  void placeItem(int j) {
    bringIntoView(assembly().itemList, itemThumb(j));
    h.tap(at(itemThumb(j)));
    waitUntil([&] { return !view->isTouchLocked(); }, 2);
  }
  void closeItems() {
    tapWhenReady(assembly().itemDone, at(assembly().itemDone));
    waitUntil([&] { return assembly().categoryPanel->position().x < 1400 && !view->isTouchLocked(); }, 2);
  }
};

}  // namespace burger_test
