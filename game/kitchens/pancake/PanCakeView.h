#pragma once
// The pancake kitchen (level 5), five stages in a fixed order, one fresh kitchen per stage,
// chosen by PCV_WhichView: 1 butter, 2 oven, 3 batter (cake::ButterStage, cake::OvenStage,
// cake::BatterStage, shared with the sweet cake kitchen, see CakeKitchen), 4 frying four
// pancakes one after another and stacking them on a plate (pancake::FryingStage), 5 decorating
// the stack (cake::DecoratingStage, in this kitchen's DecorLook). Its finish is the end of the
// game's last level: the completion panel's next button leads back to the level list, and
// level 5 is stored as open.
#include "game/kitchens/cake/CakeKitchen.h"

class PanCakeView : public CakeKitchen {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<PanCakeView>(); }
  PanCakeView();

  // Ends the stage once (the next button, falling stars); later calls do nothing.
  void viewComplete() override;

 private:
  bool stageDone_ = false;
};
