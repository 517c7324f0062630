#include "game/PanCakeView.h"

#include "game/GlobalVariables.h"

namespace {
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {.frame = L::Frame::B,
          .level = 5,
          .stageCounter = &PCV_WhichView,
          .hintHandle = &PanCakeView_Hint,
          .hintZ = 10,
          .panelHandle = &PanCake_Setting,
          .panelZ = 50,
          .panelMove = L::PanelMove::NextLeftAndDown,
          .background = "SCV_BG.png",
          .backgroundAtCentre = false,
          .carrier = L::Carrier::SecondBackground,
          .next = L::NextStyle::PulseFast,
          .press = L::Press::Wait,
          .pressLock = 1.0f,
          .lock = L::Lock::BeganOnly};
}
}  // namespace

// Butter, oven and batter as in the sweet cake kitchen (the loading screen between the oven and
// the batter); the frying and decorating sub-views come with their own code.
PanCakeView::PanCakeView() : CakeKitchen(kitchenLook()) {
  using K = PanCakeView;
  declareStages<K>({
      butterRow<K>(Advance::Direct),
      ovenRow<K>(Advance::Loading),
      batterRow<K>(Advance::Direct),
  });
}
