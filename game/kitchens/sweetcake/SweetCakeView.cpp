#include "game/kitchens/sweetcake/SweetCakeView.h"

#include "engine/Log.h"
#include "engine/UserSettings.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchens/cake/BatterStage.h"
#include "game/kitchens/cake/ButterStage.h"
#include "game/kitchens/cake/DecoratingStage.h"
#include "game/kitchens/cake/OvenStage.h"
#include "game/kitchens/sweetcake/BakingStage.h"
#include "game/kitchens/sweetcake/ColouringStage.h"

using namespace eng;

namespace {
KitchenLook kitchenLook() {
  KitchenLook look = KitchenLook::cakeFrame(1, &SCV_WhichView, &SweetCake_Hint, &SweetCake_Setting);
  look.finaleDish = "Finale_Cake.png";
  look.finaleLine = "yummy_cake.mp3";
  return look;
}

constexpr Vec2 kCakeLayerAt[3] = {{710, 260}, {710, 285}, {710, 310}};
constexpr int kColours = 6;

// The stored colour of a layer; one that is missing or was never a colour reads as 0, so the
// cake always has three layers that exist.
int storedColour(int layer) {
  int colour = userSettings().getInt(cakeColorKey(layer), 0);
  return colour >= 0 && colour < kColours ? colour : 0;
}

// The decorated cake: the table cloth, the cake plate, the three layers baked before in their
// stored colours, the cake server.
void cakeOnPlate(Layer* root, std::vector<Sprite*>& dish) {
  dish.push_back(createSprite(root, "SCV_TableCloth.png", {717, 231}, 1, 1, 0));
  dish.push_back(createSprite(root, "SCV_V6CakePlate.png", {705, 235}, 1, 1, 0));
  for (int n = 0; n < 3; ++n)
    dish.push_back(createSprite(root, format("SCV_CakeInPan%d_2.png", storedColour(n + 1)), kCakeLayerAt[n], 1, 1, 0));
  dish.push_back(createSprite(root, "SCV_V6CakePlateLift.png", {583, 260}, 1, 1, 5));
}

// Ten items in each of four categories.
constexpr CakeKitchen::DecorLook kCakeDecorations{
    .dish = cakeOnPlate,
    .mainThumb = "SCV_V6MainPanel_Thumb%d.png",
    .subThumb = "SCV_V6SubPanelThumb%d_%d.png",
    .decoration = "SCV_V6CakeUseItem%d_%d.png",
    .decorationAt = {{708, 306}, {705, 315}, {700, 323}, {705, 350}},
    .items = {10, 10, 10, 10},
};
}  // namespace

SweetCakeView::SweetCakeView() : CakeKitchen(kitchenLook(), kCakeDecorations) {
  using K = SweetCakeView;
  declareStages<K>({
      butterRow<K>(Advance::Direct),
      ovenRow<K>(Advance::Loading),
      batterRow<K>(Advance::Direct),
      {.stage = 4, .object = stageObject<sweetcake::ColouringStage>, .next = Advance::Direct},
      {.stage = 5, .object = stageObject<sweetcake::BakingStage>, .next = Advance::Loading},
      {.stage = 6, .object = stageObject<cake::DecoratingStage>},
  });
}
