#pragma once
// The pancake kitchen opened straight on one stage, with the small moves its tests share.
#include "game/kitchens/pancake/FryingStage.h"
#include "game/kitchens/pancake/PanCakeView.h"
#include "tests/game/kitchens/cake/CakeKitchenTest.h"

namespace pancake_test {

struct Kitchen : cake_kitchen_test::KitchenOf<PanCakeView> {
  explicit Kitchen(int stage) : KitchenOf(PCV_WhichView, stage) {}
};

using cake_kitchen_test::missingFiles;

}  // namespace pancake_test
