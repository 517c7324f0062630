#pragma once
// A cake kitchen (the sweet cake or the pancake kitchen) opened straight on one sub-view, with
// the small moves their tests share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "game/CakeKitchen.h"
#include "game/GlobalVariables.h"
#include "game/Hand_Indication.h"
#include "tests/support/GameHarness.h"

namespace cake_kitchen_test {

template <typename View>
struct KitchenOf {
  testing_support::GameHarness h;
  View* view = nullptr;

  // Sets the kitchen's stage counter to `subView` and opens the kitchen on it.
  KitchenOf(int& stageCounter, int subView) {
    stageCounter = subView;
    eng::Director::instance().replaceScene(View::createScene());
    h.step();
    view = current();
  }
  // The kitchen layer now running (a stage change builds a new one), or nullptr.
  View* current() const {
    auto* scene = h.scene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<View*>(scene->children().front().get());
  }
  // Past the opening slide and its 2 s lock.
  void opened() { h.advance(2.1); }
  static eng::Vec2 at(const eng::Node* n) { return testing_support::Harness::worldPosition(n); }
  // Press on `from`, move to each point in turn, and keep the finger down.
  void press(eng::Vec2 from, const std::vector<eng::Vec2>& moves) {
    h.touchDown(from);
    h.step();
    for (eng::Vec2 p : moves) {
      h.touchMove(p);
      h.step();
    }
  }
  void lift(eng::Vec2 to) {
    h.touchUp(to);
    h.step();
  }
  void dragTo(eng::Vec2 from, eng::Vec2 to) {
    press(from, {from + (to - from) * 0.5f, to});
    lift(to);
  }
  bool handShown() const {
    eng::Sprite* hand = view->hint()->hand();
    return hand->opacity() > 0 && !(hand->position() == Hand_Indication::kOffScreen);
  }
  // The decorating sub-view: the two panels.
  const CakeKitchen::DecoratingStage& panels() const { return view->decoratingStage(); }
  void openCategory(int category) {
    h.tap(at(panels().mainThumbs[category]));
    h.advance(0.8);  // 0.2 s wait, the pop, the 0.5 s lock
  }
  // Scrolls the item list so the item shows and taps it.
  void chooseItem(int item) {
    eng::Button* thumb = panels().subThumbs[item];
    eng::ScrollView* list = panels().subScroll;
    list->setScrollOffset({0, list->viewSize().height / 2 - thumb->position().y});
    h.step();
    h.tap(at(thumb));
    h.advance(0.25);
  }
  void closeItems() {
    h.tap(at(panels().closeButton));
    h.advance(0.7);
  }
  void decorate(int category, int item) {
    openCategory(category);
    chooseItem(item);
    closeItems();
  }
  int played(const std::string& effect) const {
    int n = 0;
    for (auto& e : h.effectsPlayed()) n += e == effect;
    return n;
  }
};

// Pictures, sounds and particle files asked for that the game does not have.
inline std::vector<std::string> missingFiles() { return eng::Assets::instance().missing(); }

}  // namespace cake_kitchen_test
