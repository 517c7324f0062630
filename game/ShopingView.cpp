#include "game/ShopingView.h"

#include "game/GlobalVariables.h"

namespace {
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {L::Frame::B, 0, nullptr, 0, &ClsObj_Hint, 10, &Shopping_Setting, 50, L::PanelMove::MenuRightNextDown, "SV_BG.png", true, L::Carrier::ShopTable, L::NextStyle::None, false, L::Lock::None, {-1, -1}};
}
}  // namespace

ShopingView::ShopingView() : KitchenFrame(kitchenLook()) {
  // The next step after shopping is the kitchen, through the loading screen.
  isShoppingView = false;
}
