#pragma once
// The pizza kitchen (level 2): dough, rolling, cutting, frying, sauce, toppings, serving.
#include "game/KitchenFrame.h"

class PizzaView : public KitchenFrame {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<PizzaView>(); }
  PizzaView();
};
