#pragma once
// The donut kitchen (level 3): batter, dough, frying, fruit, cream, decorating.
#include "game/KitchenFrame.h"

class DonutView : public KitchenFrame {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<DonutView>(); }
  DonutView();
};
