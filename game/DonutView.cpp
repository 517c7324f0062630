#include "game/DonutView.h"

#include "game/GlobalVariables.h"

namespace {
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {L::Frame::A, 3, &DonutSubView, 7, &Donut_Hint, 100, &Donut_Setting, 100, L::PanelMove::NextLeftAndDown, "Comman_BG.png", true, L::Carrier::Background, L::NextStyle::DonutStill, false, L::Lock::InputSwitch, {512, 384}};
}
}  // namespace

DonutView::DonutView() : KitchenFrame(kitchenLook()) {}
