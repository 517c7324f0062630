#include "game/PizzaView.h"

#include "game/GlobalVariables.h"

namespace {
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {L::Frame::A, 2, &CountPizzaView, 6, &PizzaView_Hint, 100, &Pizza_Setting, 100, L::PanelMove::None, "Pizza_BG.png", true, L::Carrier::SecondBackgroundBehind, L::NextStyle::PulseSlow, true, L::Lock::AllEvents, {-1, -1}};
}
}  // namespace

PizzaView::PizzaView() : KitchenFrame(kitchenLook()) {}
