#include "game/SweetCakeView.h"

#include "game/GlobalVariables.h"

namespace {
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {L::Frame::B, 1, &SCV_WhichView, 6, &SweetCake_Hint, 10, &SweetCake_Setting, 50, L::PanelMove::NextLeftAndDown, "SCV_BG.png", false, L::Carrier::SecondBackground, L::NextStyle::PulseFast, false, L::Lock::BeganOnly, {-1, -1}};
}
}  // namespace

SweetCakeView::SweetCakeView() : CakeKitchen(kitchenLook()) {}

eng::Node* SweetCakeView::buildStage(int stage) {
  switch (stage) {
    case 1: createView1(); break;
    case 2: createView2(); break;
    case 3: createView3(); break;
    default: return nullptr;
  }
  return root();
}
