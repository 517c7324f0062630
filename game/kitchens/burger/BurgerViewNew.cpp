// The burger kitchen's look, its stage table and what its stages share. Each stage is an
// object of its own, in <Name>Stage.h and .cpp.
#include "game/kitchens/burger/BurgerViewNew.h"

#include <cmath>

#include "engine/ScrollView.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/burger/AssemblyStage.h"
#include "game/kitchens/burger/DoughStage.h"
#include "game/kitchens/burger/FryingStage.h"
#include "game/kitchens/burger/SlicingStage.h"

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
  declareStages<BurgerViewNew>({
      {.stage = 1, .object = stageObject<burger::DoughStage>, .next = Advance::Fade},
      {.stage = 2, .object = stageObject<burger::SlicingStage>, .next = Advance::Loading},
      {.stage = 3, .object = stageObject<burger::FryingStage>, .next = Advance::Fade},
      // The assembly's next button closes the burger and ends the level in this layer.
      {.stage = 4, .object = stageObject<burger::AssemblyStage>, .next = Advance::InLayer},
  });
}

// --- What every stage shares.

void BurgerViewNew::pointAt(Vec2 at) { hint()->TapEffect(at, 0.0f, 1.0f, Hand_Indication::kForever, 0); }

int BurgerViewNew::thumbTapped(const ScrollView* list, const std::array<Sprite*, 6>& thumbs, Vec2 point) const {
  const Vec2 moved = point - touchStart;
  if (std::hypot(moved.x, moved.y) >= kTapSlop) return 0;  // a scroll, never a choice
  const Rect view{list->position().x, list->position().y, list->viewSize().width, list->viewSize().height};
  if (!view.containsPoint(inParentOf(list, point))) return 0;
  for (size_t j = 0; j < thumbs.size(); ++j)
    if (thumbs[j]->opacity() == kReady && touches(thumbs[j], point)) return static_cast<int>(j) + 1;
  return 0;
}
