#pragma once
// A pizza kitchen opened on a given stage, with the touches its stage tests repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Director.h"
#include "game/GlobalVariables.h"
#include "game/Hand_Indication.h"
#include "game/PizzaView.h"
#include "tests/support/GameHarness.h"

namespace pizza_test {

using eng::Vec2;

// Finger places: over the bowl, and over the stirring area (its tip lands 80 lower).
inline constexpr Vec2 kBowl{690, 268};
inline constexpr Vec2 kStirA{640, 400};
inline constexpr Vec2 kStirB{740, 410};
inline constexpr Vec2 kAboveStirArea{690, 600};

struct PizzaKitchen {
  testing_support::GameHarness h;
  PizzaView* view = nullptr;

  explicit PizzaKitchen(int stage = 1) {
    whichLevel = 2;
    CountPizzaView = stage;
    open();
  }
  void open() {
    eng::Director::instance().replaceScene(PizzaView::createScene());
    h.step();
    view = current();
  }
  // The pizza kitchen layer now running (a stage change builds a new one).
  PizzaView* current() const {
    auto* scene = h.scene();
    return scene && !scene->children().empty() ? dynamic_cast<PizzaView*>(scene->children().front().get()) : nullptr;
  }
  const PizzaView::Tool& tool(int k) const { return view->tools()[static_cast<size_t>(k - 1)]; }
  eng::Sprite* hand() const { return view->hint()->hand(); }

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
  void stir(int n) {
    for (int i = 0; i < n; ++i) {
      h.touchMove(i % 2 ? kStirA : kStirB);
      h.step();
    }
  }
  void pickUpStirrer() {
    waitForTool(5);
    h.touchDown(tool(5).home);
    h.step();
  }
  size_t count(const std::string& effect) const {
    auto played = h.effectsPlayed();
    return static_cast<size_t>(std::count(played.begin(), played.end(), effect));
  }
};

}  // namespace pizza_test
