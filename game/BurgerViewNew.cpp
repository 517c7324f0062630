#include "game/BurgerViewNew.h"

#include "game/GlobalVariables.h"

namespace {
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {L::Frame::A, 4, &CountBurgerView, 4, &BurgerViewNew_Hint, 100, &Burger_Setting, 100, L::PanelMove::None, "Pizza_BG.png", true, L::Carrier::SecondBackgroundBehind, L::NextStyle::PulseSlow, true, L::Lock::AllEvents, {512, 384}};
}
}  // namespace

BurgerViewNew::BurgerViewNew() : KitchenFrame(kitchenLook()) {}
