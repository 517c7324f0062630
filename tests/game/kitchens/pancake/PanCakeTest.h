#pragma once
// The pancake kitchen's tests: the shared cake kitchen support (pancake_test::Kitchen and
// Stage<S>, CakeKitchenTest.h) and the kitchen's own frying stage.
#include "game/kitchens/pancake/FryingStage.h"
#include "tests/game/kitchens/cake/CakeKitchenTest.h"
