#include "game/SweetCakeView.h"

#include "game/GlobalVariables.h"

namespace {
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {L::Frame::B, 1, &SCV_WhichView, 6, &SweetCake_Hint, 10, &SweetCake_Setting, 50, L::PanelMove::NextLeftAndDown, "SCV_BG.png", false, L::Carrier::SecondBackground, L::NextStyle::PulseFast, false, L::Lock::BeganOnly, {-1, -1}};
}
}  // namespace

SweetCakeView::SweetCakeView() : KitchenFrame(kitchenLook()) {}
