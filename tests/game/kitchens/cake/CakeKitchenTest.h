#pragma once
// A cake kitchen (the sweet cake or the pancake kitchen) opened straight on one stage, with
// the small moves their tests share; each kitchen's tests include their own header
// (SweetCakeTest.h, PanCakeTest.h), which adds the kitchen's own stages.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"
#include "game/kitchens/cake/BatterStage.h"
#include "game/kitchens/cake/ButterStage.h"
#include "game/kitchens/cake/CakeKitchen.h"
#include "game/kitchens/cake/DecoratingStage.h"
#include "game/kitchens/cake/OvenStage.h"
#include "game/kitchens/pancake/PanCakeView.h"
#include "game/kitchens/sweetcake/SweetCakeView.h"
#include "game/GlobalVariables.h"
#include "tests/support/KitchenHarness.h"

namespace cake_kitchen_test {

// The task and the drag of the stage the kitchen is on.
inline const cake::Progress& progressOf(const CakeKitchen* kitchen) {
  const Stage* row = kitchen ? kitchen->stage() : nullptr;
  auto* s = row ? dynamic_cast<const cake::CakeStage*>(row->object.get()) : nullptr;
  if (!s) throw std::logic_error("the kitchen is on no cake stage");
  return s->progress();
}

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
  const cake::Progress& progress() const { return progressOf(view); }
  // With the finger down on the brush: strokes to and fro over the pan, `moves` of them, from
  // `from` to 90 right of it, a frame each.
  void brushStrokes(eng::Vec2 from, int moves) {
    for (int i = 0; i < moves; ++i) this->move({from.x + static_cast<float>(i % 10) * 10, from.y});
  }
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

// A kitchen opened on the stage of class S and past its opening, for that stage's tests: s()
// is what the stage shows.
template <typename View, class S>
struct OnStage : KitchenOf<View> {
  OnStage(int& stageCounter, int stage) : KitchenOf<View>(stageCounter, stage) { this->opened(); }
  const typename S::View& s() const { return this->template stage<S>(); }
};

// The kitchen whose stage counter is `Counter`, opened on one stage; and opened on the stage of
// class S, which is stage `number`, past its opening.
template <typename View, int& Counter>
struct KitchenAt : KitchenOf<View> {
  explicit KitchenAt(int stage) : KitchenOf<View>(Counter, stage) {}
};
template <typename View, int& Counter, class S>
struct StageAt : OnStage<View, S> {
  explicit StageAt(int number) : OnStage<View, S>(Counter, number) {}
};

using testing_support::missingFiles;

}  // namespace cake_kitchen_test

// Each kitchen opened straight on one stage (Kitchen), or on the stage of class S past its
// opening (Stage<S>, named StageAt in a fixture's constructor).
namespace sweet_cake_test {
using Kitchen = cake_kitchen_test::KitchenAt<SweetCakeView, SCV_WhichView>;
template <class S> using Stage = cake_kitchen_test::StageAt<SweetCakeView, SCV_WhichView, S>;
using cake_kitchen_test::missingFiles;
}  // namespace sweet_cake_test
namespace pancake_test {
using Kitchen = cake_kitchen_test::KitchenAt<PanCakeView, PCV_WhichView>;
template <class S> using Stage = cake_kitchen_test::StageAt<PanCakeView, PCV_WhichView, S>;
using cake_kitchen_test::missingFiles;
}  // namespace pancake_test
