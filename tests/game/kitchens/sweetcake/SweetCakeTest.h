#pragma once
// The sweet cake kitchen's tests: the shared cake kitchen support (sweet_cake_test::Kitchen and
// Stage<S>, CakeKitchenTest.h) and the kitchen's own colouring and baking stages.
#include "game/kitchens/sweetcake/BakingStage.h"
#include "game/kitchens/sweetcake/ColouringStage.h"
#include "tests/game/kitchens/cake/CakeKitchenTest.h"
