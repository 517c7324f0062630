#pragma once
// A cake kitchen (the sweet cake or the pancake kitchen) opened straight on one stage, with
// the small moves their tests share.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"
#include "game/kitchens/cake/CakeKitchen.h"
#include "game/kitchens/cake/BatterStage.h"
#include "game/kitchens/cake/ButterStage.h"
#include "game/kitchens/cake/DecoratingStage.h"
#include "game/kitchens/cake/OvenStage.h"
#include "game/GlobalVariables.h"
#include "tests/support/KitchenHarness.h"

namespace cake_kitchen_test {

template <typename View>
struct KitchenOf : testing_support::KitchenHarness<View> {
  using testing_support::KitchenHarness<View>::h;
  using testing_support::KitchenHarness<View>::view;
  using testing_support::KitchenHarness<View>::at;

  // Sets the kitchen's stage counter to `stage` and opens the kitchen on it.
  KitchenOf(int& stageCounter, int stage) {
    stageCounter = stage;
    this->open();
  }
  // Past the opening slide and its 2 s lock.
  void opened() { h.advance(2.1); }
  // What the kitchen's stage of class S shows.
  template <class S>
  const typename S::View& stage() const {
    const S* found = view->template stageOf<S>();
    if (!found) throw std::logic_error("the kitchen has no such stage");
    return found->view();
  }
  // The task and the drag of the stage the kitchen `k` (this one by default) is on.
  static const cake::Progress& progressOf(const View* k) {
    const Stage* row = k->stage();
    auto* s = row ? dynamic_cast<const cake::CakeStage*>(row->object.get()) : nullptr;
    if (!s) throw std::logic_error("the kitchen is on no cake stage");
    return s->progress();
  }
  const cake::Progress& progress() const { return progressOf(view); }
  // The decorating stage: the dish and the two panels.
  const cake::DecoratingStage::View& panels() const { return stage<cake::DecoratingStage>(); }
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
};

using testing_support::missingFiles;

}  // namespace cake_kitchen_test
