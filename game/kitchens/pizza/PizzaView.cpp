// The pizza kitchen's look, its stage table and the conventions every stage shares. Each
// stage's own code lives in PizzaView_<Stage>.cpp.
#include "game/kitchens/pizza/PizzaView.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/pizza/CuttingStage.h"
#include "game/kitchens/pizza/DoughStage.h"
#include "game/kitchens/pizza/FryingStage.h"
#include "game/kitchens/pizza/RollingStage.h"
#include "game/kitchens/pizza/SauceStage.h"

using namespace eng;

namespace {
KitchenLook kitchenLook() {
  KitchenLook look = KitchenLook::pizzaFrame(2, &CountPizzaView, &PizzaView_Hint, &Pizza_Setting);
  look.pressLock = 0.5f;
  return look;
}
}  // namespace

PizzaView::PizzaView() : KitchenFrame(kitchenLook()) {
  using P = PizzaView;
  declareStages<P>({
      {.stage = 1, .object = stageObject<pizza::DoughStage>, .next = Advance::Fade},
      {.stage = 2, .object = stageObject<pizza::RollingStage>, .next = Advance::Loading},
      {.stage = 3, .object = stageObject<pizza::CuttingStage>, .next = Advance::Fade},
      {.stage = 4, .object = stageObject<pizza::FryingStage>, .next = Advance::Fade},
      {.stage = 5, .object = stageObject<pizza::SauceStage>, .next = Advance::Loading},
      // Stage 6 (toppings, then the oven) builds the objects of 7 (serving) too; baking moves
      // the counter to 7 in the same layer, and the next button moves on inside it.
      {.stage = 6, .build = &P::buildToppings, .began = &P::toppingsBegan, .moved = &P::toppingsMoved,
       .ended = &P::toppingsEnded, .next = Advance::InLayer, .inLayer = &P::toppingsNext},
      {.stage = 7, .began = &P::servingBegan, .ended = &P::servingEnded, .next = Advance::InLayer,
       .inLayer = &P::servingNext},
  });
}

// --- Shared conventions.

bool PizzaView::isReady(const Node* node) { return node->opacity() == kReady && node->isVisible(); }

void PizzaView::playToolEntry() { Audio::instance().playEffect("Tool Entry & Exit 1.mp3"); }

