#pragma once
// The donut kitchen opened straight on one stage, with the touches its stage tests repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/kitchens/donut/BatterStage.h"
#include "game/kitchens/donut/CreamStage.h"
#include "game/kitchens/donut/DecoratingStage.h"
#include "game/kitchens/donut/DonutView.h"
#include "game/kitchens/donut/DoughStage.h"
#include "game/kitchens/donut/FruitCreamStage.h"
#include "game/kitchens/donut/FruitStage.h"
#include "game/kitchens/donut/FryingStage.h"
#include "game/GlobalVariables.h"
#include "tests/support/KitchenHarness.h"

namespace donut_test {

using eng::Vec2;

struct Donut : testing_support::KitchenHarness<DonutView> {
  explicit Donut(int stage, int fruit = 1) {
    whichLevel = 3;
    FruitId = fruit;
    DonutSubView = stage;
    open();
  }
  // What the stage of class S shows, and how far it has come.
  template <class S>
  const typename S::View& stage() const {
    return view->stageOf<S>()->view();
  }

  // Steps until tool n of the stage's tool flow has come in and can be taken (stages 1 and 5).
  void waitForTool(int n) {
    for (int f = 0; f < 900 && view->tools().state(n) != ToolFlow::State::Ready; ++f) h.step();
    ASSERT_EQ(view->tools().state(n), ToolFlow::State::Ready) << "tool " << n;
  }
};

using testing_support::missingFiles;

}  // namespace donut_test
