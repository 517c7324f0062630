#pragma once
// The pancake kitchen opened straight on one sub-view, with the small moves its tests share.
#include "game/PanCakeView.h"
#include "tests/game/CakeKitchenTest.h"

namespace pancake_test {

struct Kitchen : cake_kitchen_test::KitchenOf<PanCakeView> {
  explicit Kitchen(int subView) : KitchenOf(PCV_WhichView, subView) {}
};

using cake_kitchen_test::missingFiles;

}  // namespace pancake_test
