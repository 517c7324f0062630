#include "game/PanCakeView.h"

#include "game/GlobalVariables.h"

namespace {
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {L::Frame::B, 5, &PCV_WhichView, 5, &PanCakeView_Hint, 10, &PanCake_Setting, 50, L::PanelMove::NextLeftAndDown, "SCV_BG.png", false, L::Carrier::SecondBackground, L::NextStyle::PulseFast, false, L::Lock::BeganOnly, {-1, -1}};
}
}  // namespace

PanCakeView::PanCakeView() : KitchenFrame(kitchenLook()) {}
