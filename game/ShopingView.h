#pragma once
// The supermarket, visited before every kitchen: shelves, trolley, checkout and bagging.
#include "game/KitchenFrame.h"

class ShopingView : public KitchenFrame {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<ShopingView>(); }
  ShopingView();
};
