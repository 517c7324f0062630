// The pizza kitchen's look, its stage table and the conventions every stage shares. Each
// stage's own code lives in PizzaView_<Stage>.cpp.
#include "game/PizzaView.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/Hand_Indication.h"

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
      {.stage = 1, .build = &P::buildDough, .began = &P::doughBegan, .moved = &P::doughMoved,
       .ended = &P::doughEnded, .next = Advance::Fade},
      {.stage = 2, .build = &P::buildRolling, .began = &P::rollingBegan, .moved = &P::rollingMoved,
       .ended = &P::rollingEnded, .next = Advance::Loading},
      {.stage = 3, .build = &P::buildCutting, .began = &P::cuttingBegan, .moved = &P::cuttingMoved,
       .ended = &P::cuttingEnded, .next = Advance::Fade},
      {.stage = 4, .build = &P::buildFrying, .began = &P::fryingBegan, .moved = &P::fryingMoved,
       .ended = &P::fryingEnded, .next = Advance::Fade},
      {.stage = 5, .build = &P::buildSauce, .began = &P::sauceBegan, .moved = &P::sauceMoved,
       .ended = &P::sauceEnded, .next = Advance::Loading},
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

// The step burst speaks its own praise; a second one would talk over it.
void PizzaView::celebrate(Vec2 at) { hint()->Particle(at, 0.0f, false); }

void PizzaView::addPanelTools(std::initializer_list<ToolLook> looks) {
  for (const ToolLook& look : looks) {
    Sprite* panel = createSprite(this, look.panel, {look.home.x + kOffstage, look.home.y}, 0, 0, 1);
    panel->setOpacity(kUsed);
    Sprite* use = createSprite(this, look.use, kParked, 1, 1, 25);
    tools_.add({.panel = panel, .use = use, .home = look.home});
  }
}

void PizzaView::showNextButton() {
  Sprite* next = nextButton();
  next->setVisible(true);
  next->setOpacity(kReady);
}

void PizzaView::playToolEntry() { Audio::instance().playEffect("Tool Entry & Exit 1.mp3"); }

void PizzaView::pulseSlowly(Node* node) {
  node->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.5, 0.9f), ScaleTo::create(0.5, 1.0f))));
}

ParticleSystem* PizzaView::addStoppedEmitter(Node* parent, const char* file, Vec2 at, int z) {
  auto emitter = ParticleSystem::create(file);
  emitter->stopSystem();
  emitter->setPosition(at);
  ParticleSystem* raw = emitter.get();
  parent->addChild(emitter, z);
  return raw;
}
