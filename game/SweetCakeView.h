#pragma once
// The sweet cake kitchen (level 1): butter, oven, batter, colouring, baking, decorating.
#include "game/KitchenFrame.h"

class SweetCakeView : public KitchenFrame {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<SweetCakeView>(); }
  SweetCakeView();
};
