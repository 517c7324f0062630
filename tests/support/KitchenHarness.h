#pragma once
// One kitchen of the game opened straight on one of its stages, on a booted game, with the
// moves every kitchen's tests make: a finger pressed, moved, lifted and dragged; stepping until
// something holds; the hint's hand and the next button; the sound effects played. A kitchen's
// own test support derives from it and adds the moves of its stages.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "tests/support/GameHarness.h"

namespace testing_support {

template <class Kitchen>
struct KitchenHarness {
  GameHarness h;
  Kitchen* view = nullptr;

  // Opens the kitchen on the stage its counter names; a derived fixture sets the counter (and
  // the level) first, on the clean shared state the game harness left.
  void open() {
    eng::Director::instance().replaceScene(Kitchen::createScene());
    h.step();
    view = current();
  }
  // Opens the kitchen of `level` on `stage`, its stage counter set first.
  void openOn(int level, int& stageCounter, int stage) {
    whichLevel = level;
    stageCounter = stage;
    open();
  }
  // The kitchen layer now running (a stage change builds a new one), or nullptr.
  Kitchen* current() const {
    auto* scene = h.scene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<Kitchen*>(scene->children().front().get());
  }
  static eng::Vec2 at(const eng::Node* n) { return Harness::worldPosition(n); }

  // Steps until `done` holds (checked every frame) or `seconds` pass; true when it holds.
  bool waitUntil(const std::function<bool()>& done, double seconds = 15) {
    for (int f = 0; f < static_cast<int>(seconds * 60) && !done(); ++f) h.step();
    return done();
  }

  // Finger down on `from`, a move to each point in turn (a frame each), the finger kept down.
  void press(eng::Vec2 from, const std::vector<eng::Vec2>& moves = {}) {
    h.touchDown(from);
    h.step();
    for (eng::Vec2 p : moves) move(p);
  }
  void move(eng::Vec2 p) {
    h.touchMove(p);
    h.step();
  }
  void lift(eng::Vec2 p) {
    h.touchUp(p);
    h.step();
  }
  // Press, move half way and on to the target, lift there.
  void dragTo(eng::Vec2 from, eng::Vec2 to) {
    press(from, {from + (to - from) * 0.5f, to});
    lift(to);
  }
  // With the finger down: n moves back and forth between two points.
  void wiggle(eng::Vec2 a, eng::Vec2 b, int n) {
    for (int i = 0; i < n; ++i) move(i % 2 ? a : b);
  }

  eng::Sprite* hand() const { return view->hint()->hand(); }
  bool handShown() const { return hand()->opacity() > 0 && !(hand()->position() == Hand_Indication::kOffScreen); }
  bool nextShown() const { return view->nextButton() && view->nextButton()->isVisible(); }
  // How many times the effect has been played since the game started.
  int played(const std::string& effect) const {
    auto all = h.effectsPlayed();
    return static_cast<int>(std::count(all.begin(), all.end(), effect));
  }
};

// Pictures, sounds and particle files the game asked for and does not have.
inline std::vector<std::string> missingFiles() { return eng::Assets::instance().missing(); }

}  // namespace testing_support
