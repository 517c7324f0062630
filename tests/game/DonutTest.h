#pragma once
// The donut kitchen opened straight on one stage, with the touches its stage tests repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "game/DonutView.h"
#include "game/GlobalVariables.h"
#include "game/Hand_Indication.h"
#include "tests/support/GameHarness.h"

namespace donut_test {

using eng::Vec2;

struct Donut {
  testing_support::GameHarness h;
  DonutView* view = nullptr;

  explicit Donut(int stage, int fruit = 1) {
    whichLevel = 3;
    FruitId = fruit;
    DonutSubView = stage;
    eng::Director::instance().replaceScene(DonutView::createScene());
    h.step();
    view = current();
  }
  // The donut kitchen now running (a stage change builds a new one), or nullptr.
  DonutView* current() const {
    auto* scene = h.scene();
    return scene && !scene->children().empty() ? dynamic_cast<DonutView*>(scene->children().front().get()) : nullptr;
  }
  static Vec2 at(const eng::Node* n) { return testing_support::Harness::worldPosition(n); }

  // Finger down on `from`, a move to each point in turn, the finger kept down.
  void press(Vec2 from, const std::vector<Vec2>& moves = {}) {
    h.touchDown(from);
    h.step();
    for (Vec2 p : moves) move(p);
  }
  void move(Vec2 p) {
    h.touchMove(p);
    h.step();
  }
  void lift(Vec2 p) {
    h.touchUp(p);
    h.step();
  }
  // Press, move half way and on to the target, lift there.
  void dragTo(Vec2 from, Vec2 to) {
    press(from, {from + (to - from) * 0.5f, to});
    lift(to);
  }
  // With the finger down: n moves back and forth between two points.
  void wiggle(Vec2 a, Vec2 b, int n) {
    for (int i = 0; i < n; ++i) move(i % 2 ? a : b);
  }

  // Steps until tool n of the stage's tool flow has come in and can be taken (stages 1 and 5).
  void waitForTool(int n) {
    for (int f = 0; f < 900 && view->tools().state(n) != ToolFlow::State::Ready; ++f) h.step();
    ASSERT_EQ(view->tools().state(n), ToolFlow::State::Ready) << "tool " << n;
  }

  eng::Sprite* hand() const { return view->hint()->hand(); }
  bool handShown() const { return hand()->opacity() > 0 && !(hand()->position() == Hand_Indication::kOffScreen); }
  bool nextShown() const { return view->nextButton()->isVisible(); }
  int played(const std::string& effect) const {
    auto all = h.effectsPlayed();
    return static_cast<int>(std::count(all.begin(), all.end(), effect));
  }
};

// Pictures, sounds and particle files the game asked for and does not have.
inline std::vector<std::string> missingFiles() { return eng::Assets::instance().missing(); }

}  // namespace donut_test
