#include "game/DonutView.h"

#include "game/GlobalVariables.h"

namespace {
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {.frame = L::Frame::A,
          .level = 3,
          .stageCounter = &DonutSubView,
          .hintHandle = &Donut_Hint,
          .hintZ = 100,
          .panelHandle = &Donut_Setting,
          .panelZ = 100,
          .panelMove = L::PanelMove::NextLeftAndDown,
          .background = "Comman_BG.png",
          .backgroundAtCentre = true,
          .carrier = L::Carrier::Background,
          .next = L::NextStyle::DonutStill,
          .press = L::Press::Pulse,
          .pressLock = 1.5f,
          .lock = L::Lock::InputSwitch,
          .finaleAt = {512, 384}};
}
}  // namespace

// The stages come with their own code; until then every counter builds an empty kitchen.
DonutView::DonutView() : KitchenFrame(kitchenLook()) { declareStages<DonutView>({}); }
