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
// the batter), then straight on to the frying and from there straight on to the decorating,
// which ends through the completion panel.
PanCakeView::PanCakeView() : CakeKitchen(kitchenLook()) {
  using K = PanCakeView;
  declareStages<K>({
      butterRow<K>(Advance::Direct),
      ovenRow<K>(Advance::Loading),
      batterRow<K>(Advance::Direct),
      {.stage = 4, .build = &K::createView5, .began = &K::pickFrying, .moved = &K::dragFrying,
       .ended = &K::releaseFrying, .hint = &K::hintFrying, .next = Advance::Direct},
      {.stage = 5, .build = &K::createView6, .began = &K::pickDecorating},
  });
}

void PanCakeView::viewComplete() {
  if (stageDone_) return;
  stageDone_ = true;
  CakeKitchen::viewComplete();
}
