#pragma once
// The sweet cake kitchen (level 1), six stages in a fixed order, one fresh kitchen per stage,
// chosen by SCV_WhichView: 1 butter, 2 oven, 3 batter (cake::ButterStage, cake::OvenStage,
// cake::BatterStage, shared with the pancake kitchen, see CakeKitchen), 4 colouring the batter
// in six bowls (sweetcake::ColouringStage), 5 baking three coloured layers in the pan, their
// colours stored (sweetcake::BakingStage), 6 decorating the cake (cake::DecoratingStage, in
// this kitchen's DecorLook: the three stored layers on the cake plate). The finish hands over
// to the completion panel, whose next button leads to the next shopping trip.
#include "game/kitchens/cake/CakeKitchen.h"

class SweetCakeView : public CakeKitchen {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<SweetCakeView>(); }
  SweetCakeView();
};
