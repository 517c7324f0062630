#pragma once
// The sweet cake kitchen opened straight on one stage, with the small moves its tests share.
#include "game/kitchens/sweetcake/BakingStage.h"
#include "game/kitchens/sweetcake/ColouringStage.h"
#include "game/kitchens/sweetcake/SweetCakeView.h"
#include "tests/game/kitchens/cake/CakeKitchenTest.h"

namespace sweet_cake_test {

struct Kitchen : cake_kitchen_test::KitchenOf<SweetCakeView> {
  explicit Kitchen(int stage) : KitchenOf(SCV_WhichView, stage) {}
};

using cake_kitchen_test::missingFiles;

}  // namespace sweet_cake_test
