// The pizza kitchen's look, its stage table and what its stages share. Each stage is an object
// of its own, in <Name>Stage.h and .cpp.
#include "game/kitchens/pizza/PizzaView.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/pizza/CuttingStage.h"
#include "game/kitchens/pizza/DoughStage.h"
#include "game/kitchens/pizza/FryingStage.h"
#include "game/kitchens/pizza/RollingStage.h"
#include "game/kitchens/pizza/SauceStage.h"
#include "game/kitchens/pizza/ServingStage.h"
#include "game/kitchens/pizza/ToppingsStage.h"

using namespace eng;

namespace {
KitchenLook kitchenLook() {
  KitchenLook look = KitchenLook::pizzaFrame(2, &CountPizzaView, &PizzaView_Hint, &Pizza_Setting);
  look.finaleDish = "Finale_Pizza.png";
  look.finaleLine = "yummy_pizza.mp3";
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
      {.stage = 6, .object = stageObject<pizza::ToppingsStage>, .next = Advance::InLayer},
      {.stage = 7, .object = stageObject<pizza::ServingStage>, .next = Advance::InLayer},
  });
}

// --- Shared conventions.

bool PizzaView::isReady(const Node* node) { return node->opacity() == kReady && node->isVisible(); }

void PizzaView::playToolEntry() { Audio::instance().playEffect("Tool Entry & Exit 1.mp3"); }

// --- The tap rule of the side panels' lists: a short touch inside the list's view.

bool PizzaView::tapsList(const Sprite* panel, const ScrollView* list, Vec2 point) const {
  if (point.distance(touchStart) >= 10) return false;
  const Vec2 at = list->position();
  const Size size = list->viewSize();
  const Rect view{at.x, at.y, size.width, size.height};
  return view.containsPoint(panel->convertToNodeSpace(convertToWorldSpace(point)));
}

bool PizzaView::stirMove(Vec2 tip, const Stirring& stirring) {
  Sprite* probe = dummy();
  probe->setPosition(tip);
  if (!probeIn(stirring.area)) {
    if (probe->tag() == 1) {
      probe->setTag(0);
      Audio::instance().stopAllEffects();
    }
    return false;
  }
  probe->setTag(1);
  // The probe's wait paces the sound and the animation.
  if (!probe->isRunningAction()) {
    probe->runAction(DelayTime::create(stirring.soundPause));
    Audio::instance().playEffect(stirring.sound);
    stirring.mix->runAction(Animate::create(stirring.animation));
  }
  Sprite* mix = stirring.mix;
  if (mix->opacity() != kReady) {
    for (Sprite* item : stirring.items) item->setOpacity(static_cast<uint8_t>(std::max(0, item->opacity() - 3)));
    mix->setOpacity(static_cast<uint8_t>(std::min(255, mix->opacity() + 3)));
  }
  if (mix->opacity() < 250) return false;
  mix->setOpacity(kReady);
  return progress_++ >= stirring.movesToFinish - 1;
}
