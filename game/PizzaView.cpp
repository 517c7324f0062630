// The pizza kitchen's look, its stage table and the conventions every stage shares. Each
// stage's own code lives in PizzaView_<Stage>.cpp.
#include "game/PizzaView.h"

#include "game/GlobalVariables.h"
#include "game/Hand_Indication.h"

using namespace eng;

namespace {
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {.frame = L::Frame::A,
          .level = 2,
          .stageCounter = &CountPizzaView,
          .hintHandle = &PizzaView_Hint,
          .hintZ = 100,
          .panelHandle = &Pizza_Setting,
          .panelZ = 100,
          .background = "Pizza_BG.png",
          .backgroundAtCentre = true,
          .carrier = L::Carrier::SecondBackgroundBehind,
          .next = L::NextStyle::PulseSlow,
          .press = L::Press::Bounce,
          .pressLock = 0.5f,
          .dummyHitBox = true,
          .lock = L::Lock::AllEvents};
}
}  // namespace

PizzaView::PizzaView() : KitchenFrame(kitchenLook()) {
  using P = PizzaView;
  declareStages<P>({
      {.stage = 1, .build = &P::buildDough, .began = &P::doughBegan, .moved = &P::doughMoved,
       .ended = &P::doughEnded, .next = Advance::Fade},
      // Rolling, cutting, frying and the sauce come with their own code.
      {.stage = 2, .next = Advance::Loading},
      {.stage = 3, .next = Advance::Fade},
      {.stage = 4, .next = Advance::Fade},
      {.stage = 5, .next = Advance::Loading},
      // Stage 6 (toppings, then the oven) and 7 (serving) share one layer; their next button
      // moves on inside it.
  });
}

// --- Shared conventions.

bool PizzaView::isReady(const Node* node) { return node->opacity() == kReady && node->isVisible(); }

void PizzaView::celebrate(Vec2 at) {
  hint()->Particle(at, 0.0f, false);
  hint()->appriciation();
}
