// Sub-view 6, decorating: the three layers baked before stand on the cake plate in the stored
// colours; the two panels (CakeKitchen_Decorating.cpp) offer ten items in each of four
// categories. The finish sends the completion panel on to the next shopping trip.
#include "engine/Log.h"
#include "engine/UserSettings.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchens/sweetcake/SweetCakeView.h"

using namespace eng;

namespace {
constexpr Vec2 kCakeLayerAt[3] = {{710, 260}, {710, 285}, {710, 310}};
constexpr int kColours = 6;

// The stored colour of a layer; one that is missing or was never a colour reads as 0, so the
// cake always has three layers that exist.
int storedColour(int layer) {
  int colour = userSettings().getInt(cakeColorKey(layer), 0);
  return colour >= 0 && colour < kColours ? colour : 0;
}

constexpr CakeKitchen::DecorLook kCakeDecorations{
    .mainThumb = "SCV_V6MainPanel_Thumb%d.png",
    .subThumb = "SCV_V6SubPanelThumb%d_%d.png",
    .decoration = "SCV_V6CakeUseItem%d_%d.png",
    .decorationAt = {{708, 306}, {705, 315}, {700, 323}, {705, 350}},
    .items = {10, 10, 10, 10},
};
}  // namespace

void SweetCakeView::createView6() {
  Layer* root = makeViewRoot(6);
  CakeOnPlate& c = cake_;
  c.tableCloth = createSprite(root, "SCV_TableCloth.png", {717, 231}, 1, 1, 0);
  c.cakePlate = createSprite(root, "SCV_V6CakePlate.png", {705, 235}, 1, 1, 0);
  for (int n = 0; n < 3; ++n)
    c.cakeLayers[n] = createSprite(root, format("SCV_CakeInPan%d_2.png", storedColour(n + 1)), kCakeLayerAt[n], 1, 1, 0);
  c.cakeServer = createSprite(root, "SCV_V6CakePlateLift.png", {583, 260}, 1, 1, 5);
  buildDecorating(root, kCakeDecorations);
}
