#include "game/kitchens/pancake/PanCakeView.h"

#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchens/cake/BatterStage.h"
#include "game/kitchens/cake/ButterStage.h"
#include "game/kitchens/cake/DecoratingStage.h"
#include "game/kitchens/cake/OvenStage.h"
#include "game/kitchens/pancake/FryingStage.h"

using namespace eng;

namespace {
KitchenLook kitchenLook() {
  KitchenLook look = KitchenLook::cakeFrame(5, &PCV_WhichView, &PanCakeView_Hint, &PanCake_Setting);
  look.background = "PanCake_BG.png";  // the breakfast corner: the pancakes' own kitchen
  look.finaleDish = "Finale_Pancake.png";
  look.finaleLine = "yummy_pancakes.mp3";
  return look;
}

// The four fried pancakes stand on a plate as one stack: the table cloth, the plate, the stack.
void stackOnPlate(Layer* root, std::vector<Sprite*>& dish) {
  dish.push_back(createSprite(root, "SCV_TableCloth.png", {717, 231}, 1, 1, 0));
  dish.push_back(createSprite(root, "SCV_V6CakePlate.png", {705, 235}, 1, 1, 0));
  dish.push_back(createSprite(root, "PCV_V5Pancake.png", {705, 280}, 1, 1, 0));
}

// Sauce over the stack, a topping on it, sprinkles round it on the plate and a drink beside
// the plate, which has eight to choose from.
constexpr CakeKitchen::DecorLook kPancakeDecorations{
    .dish = stackOnPlate,
    .mainThumb = "PCV_V5MainPanel_Thumb%d.png",
    .subThumb = "PCV_V5SubPanelThumb%d_%d.png",
    .decoration = "PCV_V5CakeUseItem%d_%d.png",
    .decorationAt = {{705, 280}, {705, 355}, {715, 224}, {205, 299}},
    .items = {10, 10, 10, 8},
};
}  // namespace

// Butter, oven and batter as in the sweet cake kitchen (the loading screen between the oven and
// the batter), then straight on to the frying and from there straight on to the decorating,
// which ends through the completion panel.
PanCakeView::PanCakeView() : CakeKitchen(kitchenLook(), kPancakeDecorations) {
  using K = PanCakeView;
  declareStages<K>({
      butterRow<K>(Advance::Direct),
      ovenRow<K>(Advance::Loading),
      batterRow<K>(Advance::Direct),
      {.stage = 4, .object = stageObject<pancake::FryingStage>, .next = Advance::Direct},
      {.stage = 5, .object = stageObject<cake::DecoratingStage>},
  });
}

void PanCakeView::viewComplete() {
  if (stageDone_) return;
  stageDone_ = true;
  CakeKitchen::viewComplete();
}
