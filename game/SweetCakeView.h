#pragma once
// The sweet cake kitchen (level 1), six sub-views in a fixed order, one fresh kitchen per
// sub-view, chosen by SCV_WhichView: 1 butter, 2 oven, 3 batter (shared with the pancake
// kitchen, see CakeKitchen); colouring, baking and decorating follow.
#include "game/CakeKitchen.h"

class SweetCakeView : public CakeKitchen {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<SweetCakeView>(); }
  SweetCakeView();

 protected:
  eng::Node* buildStage(int stage) override;
  bool advancesThroughLoading(int newStage) const override { return newStage % 3 == 0; }
  eng::ScenePtr freshKitchenScene() const override { return createScene(); }
};
