#include "game/kitchens/pancake/PanCakeView.h"

#include "game/GlobalVariables.h"

namespace {
KitchenLook kitchenLook() {
  KitchenLook look = KitchenLook::cakeFrame(5, &PCV_WhichView, &PanCakeView_Hint, &PanCake_Setting);
  look.background = "PanCake_BG.png";  // the breakfast corner: the pancakes' own kitchen
  look.finaleDish = "Finale_Pancake.png";
  look.finaleLine = "yummy_pancakes.mp3";
  return look;
}
}  // namespace

// Butter, oven and batter as in the sweet cake kitchen (the loading screen between the oven and
// the batter), then straight on to the frying and from there straight on to the decorating,
// which ends through the completion panel.
PanCakeView::PanCakeView() : CakeKitchen(kitchenLook()) {
  using K = PanCakeView;
  declareStages<K>({
      butterRow<K>(Advance::Direct),
      ovenRow<K>(Advance::Loading),
      batterRow<K>(Advance::Direct),
      {.stage = 4, .build = &K::createView5, .began = &K::pickFrying, .moved = &K::dragFrying,
       .ended = &K::releaseFrying, .hint = &K::hintFrying, .next = Advance::Direct},
      {.stage = 5, .build = &K::createView6, .began = &K::pickDecorating},
  });
}

void PanCakeView::viewComplete() {
  if (stageDone_) return;
  stageDone_ = true;
  CakeKitchen::viewComplete();
}
