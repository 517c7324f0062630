#include "game/BurgerViewNew.h"

#include "game/GlobalVariables.h"

namespace {
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {.frame = L::Frame::A,
          .level = 4,
          .stageCounter = &CountBurgerView,
          .hintHandle = &BurgerViewNew_Hint,
          .hintZ = 100,
          .panelHandle = &Burger_Setting,
          .panelZ = 100,
          .background = "Pizza_BG.png",
          .backgroundAtCentre = true,
          .carrier = L::Carrier::SecondBackgroundBehind,
          .next = L::NextStyle::PulseSlow,
          .press = L::Press::Bounce,
          .pressLock = 1.5f,
          .dummyHitBox = true,
          .lock = L::Lock::AllEvents,
          .finaleAt = {512, 384}};
}
}  // namespace

// The stages come with their own code; until then every counter builds an empty kitchen.
BurgerViewNew::BurgerViewNew() : KitchenFrame(kitchenLook()) { declareStages<BurgerViewNew>({}); }
