#pragma once
// The pancake kitchen opened straight on one sub-view, with the small moves its tests share.
#include "game/kitchens/pancake/PanCakeView.h"
#include "tests/game/kitchens/cake/CakeKitchenTest.h"

namespace pancake_test {

struct Kitchen : cake_kitchen_test::KitchenOf<PanCakeView> {
  explicit Kitchen(int subView) : KitchenOf(PCV_WhichView, subView) {}
};

using cake_kitchen_test::missingFiles;

}  // namespace pancake_test
