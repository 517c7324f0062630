#pragma once
// The pancake kitchen (level 5): butter, oven, batter, frying four pancakes, decorating.
#include "game/KitchenFrame.h"

class PanCakeView : public KitchenFrame {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<PanCakeView>(); }
  PanCakeView();
};
