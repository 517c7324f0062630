// Sub-view 5, decorating: the four fried pancakes stand on a plate as one stack, decorated from
// the two panels (CakeKitchen_Decorating.cpp): sauce over the stack, a topping on it, sprinkles
// round it on the plate and a drink beside the plate, which has eight to choose from. The
// finish ends the game's last level.
#include "game/EffectHelpers.h"
#include "game/kitchens/pancake/PanCakeView.h"

using namespace eng;

namespace {
constexpr CakeKitchen::DecorLook kPancakeDecorations{
    .mainThumb = "PCV_V5MainPanel_Thumb%d.png",
    .subThumb = "PCV_V5SubPanelThumb%d_%d.png",
    .decoration = "PCV_V5CakeUseItem%d_%d.png",
    .decorationAt = {{705, 280}, {705, 355}, {715, 224}, {205, 299}},
    .items = {10, 10, 10, 8},
};
}  // namespace

void PanCakeView::createView6() {
  Layer* root = makeViewRoot(6);
  StackOnPlate& s = stack_;
  s.tableCloth = createSprite(root, "SCV_TableCloth.png", {717, 231}, 1, 1, 0);
  s.plate = createSprite(root, "SCV_V6CakePlate.png", {705, 235}, 1, 1, 0);
  s.stack = createSprite(root, "PCV_V5Pancake.png", {705, 280}, 1, 1, 0);
  buildDecorating(root, kPancakeDecorations);
}
