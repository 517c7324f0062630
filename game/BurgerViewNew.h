#pragma once
// The burger kitchen (level 4): bun dough, slicing, frying, assembly.
#include "game/KitchenFrame.h"

class BurgerViewNew : public KitchenFrame {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<BurgerViewNew>(); }
  BurgerViewNew();
};
