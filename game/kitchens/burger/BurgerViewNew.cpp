// The burger kitchen's flow: its look, the stage table and what every stage shares. Each
// stage's own code lives in BurgerViewNew_<Stage>.cpp.
#include "game/kitchens/burger/BurgerViewNew.h"

#include <cmath>

#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"

using namespace eng;

namespace {
KitchenLook kitchenLook() {
  KitchenLook look = KitchenLook::pizzaFrame(4, &CountBurgerView, &BurgerViewNew_Hint, &Burger_Setting);
  look.background = "Burger_BG.png";  // the diner: the burger's own kitchen
  look.finaleDish = "Finale_Burger.png";
  look.finaleLine = "yummy_burger.mp3";
  look.pressLock = 1.5f;
  look.finaleAt = {512, 384};
  return look;
}
}  // namespace

BurgerViewNew::BurgerViewNew() : KitchenFrame(kitchenLook()) {
  using B = BurgerViewNew;
  declareStages<BurgerViewNew>({
      {.stage = 1, .build = &B::buildDough, .began = &B::doughBegan, .moved = &B::doughMoved,
       .ended = &B::doughEnded, .next = Advance::Fade},
      {.stage = 2, .build = &B::buildSlicing, .began = &B::slicingBegan, .moved = &B::slicingMoved,
       .ended = &B::slicingEnded, .next = Advance::Loading},
      {.stage = 3, .build = &B::buildFrying, .began = &B::fryingBegan, .moved = &B::fryingMoved,
       .ended = &B::fryingEnded, .next = Advance::Fade},
      {.stage = 4, .build = &B::buildAssembly, .began = &B::assemblyBegan, .ended = &B::assemblyEnded,
       .next = Advance::InLayer, .inLayer = &B::endOfLevel},
  });
}

// --- What every stage shares.

void BurgerViewNew::pointAt(Vec2 at) { hint()->TapEffect(at, 0.0f, 1.0f, Hand_Indication::kForever, 0); }

void BurgerViewNew::revealList(ScrollView* list) {
  list->setTouchEnabled(false);
  list->jumpToTop();
  list->scrollToBottom(1, true);
  list->setTouchEnabled(true);
}

int BurgerViewNew::thumbTapped(ScrollView* list, const std::array<Sprite*, 6>& thumbs, Vec2 point) const {
  const Vec2 moved = point - touchStart;
  if (std::hypot(moved.x, moved.y) >= kTapSlop) return 0;  // a scroll, never a choice
  const Rect view{list->position().x, list->position().y, list->viewSize().width, list->viewSize().height};
  if (!view.containsPoint(inParentOf(list, point))) return 0;
  for (size_t j = 0; j < thumbs.size(); ++j)
    if (thumbs[j]->opacity() == kReady && touches(thumbs[j], point)) return static_cast<int>(j) + 1;
  return 0;
}
