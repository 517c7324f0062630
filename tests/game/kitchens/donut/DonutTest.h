#pragma once
// The donut kitchen opened straight on one stage, with the touches its stage tests repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/kitchens/donut/DonutView.h"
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

  // Steps until tool n of the stage's tool flow has come in and can be taken (stages 1 and 5).
  void waitForTool(int n) {
    for (int f = 0; f < 900 && view->tools().state(n) != ToolFlow::State::Ready; ++f) h.step();
    ASSERT_EQ(view->tools().state(n), ToolFlow::State::Ready) << "tool " << n;
  }
};

using testing_support::missingFiles;

}  // namespace donut_test
