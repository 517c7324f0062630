#include "game/kitchens/sweetcake/SweetCakeView.h"

#include "game/GlobalVariables.h"

namespace {
KitchenLook kitchenLook() {
  KitchenLook look = KitchenLook::cakeFrame(1, &SCV_WhichView, &SweetCake_Hint, &SweetCake_Setting);
  look.finaleDish = "Finale_Cake.png";
  look.finaleLine = "yummy_cake.mp3";
  return look;
}
}  // namespace

SweetCakeView::SweetCakeView() : CakeKitchen(kitchenLook()) {
  using K = SweetCakeView;
  declareStages<K>({
      butterRow<K>(Advance::Direct),
      ovenRow<K>(Advance::Loading),
      batterRow<K>(Advance::Direct),
      {.stage = 4, .build = &K::createView4, .began = &K::pickColouring, .moved = &K::dragColouring,
       .ended = &K::releaseColouring, .hint = &K::hintColouring, .next = Advance::Direct},
      {.stage = 5, .build = &K::createView5, .began = &K::pickBaking, .moved = &K::dragBaking,
       .hint = &K::hintBaking, .next = Advance::Loading},
      {.stage = 6, .build = &K::createView6, .began = &K::pickDecorating},
  });
}

// The common release shows the picked thing again; only the big bowl has a place to go back to.
void SweetCakeView::releaseColouring(eng::Vec2) { colouring_.bigBowl->setPosition(kBigBowlHome); }
