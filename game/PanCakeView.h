#pragma once
// The pancake kitchen (level 5): butter, oven, batter (shared with the sweet cake kitchen, see
// CakeKitchen), frying four pancakes, decorating.
#include "game/CakeKitchen.h"

class PanCakeView : public CakeKitchen {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<PanCakeView>(); }
  PanCakeView();
};
