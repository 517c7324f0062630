// The burger kitchen's flow: its look, the stage table and what every stage shares. Each
// stage's own code lives in BurgerViewNew_<Stage>.cpp.
#include "game/BurgerViewNew.h"

#include <cmath>

#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/Hand_Indication.h"

using namespace eng;

namespace {
// Starts from the pizza frame's preset, so any field not set below keeps the pizza value, and a
// change to that preset also reaches this kitchen. The stage counter, hint and panel go in as
// addresses of globals: the frame works on the shared variables, not on copies.
KitchenLook kitchenLook() {
  KitchenLook look = KitchenLook::pizzaFrame(4, &CountBurgerView, &BurgerViewNew_Hint, &Burger_Setting);
  look.background = "Burger_BG.png";  // the diner: the burger's own kitchen
  look.finaleDish = "Finale_Burger.png";
  look.finaleLine = "yummy_burger.mp3";
  look.pressLock = 1.5f;
  look.finaleAt = {512, 384};
  return look;
}

// In the panel's own space, since makeSideList adds the list as a child of the panel.
constexpr Vec2 kSideListAt{5, 50};
constexpr float kSideListViewHeight = 428;
}  // namespace

BurgerViewNew::BurgerViewNew() : KitchenFrame(kitchenLook()) {
  using B = BurgerViewNew;
  // Designated initialisers must follow the order in which the fields are declared. Stage 4 leaves
  // out .moved and, unlike the others, ends inside the layer through endOfLevel.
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

ParticleSystem* BurgerViewNew::stoppedEmitter(Node* parent, const char* file, Vec2 at, int z) {
  // The emitter is stopped before it joins the parent, so nothing shows until someone restarts it.
  // The parent owns it; the returned pointer is only borrowed.
  auto emitter = ParticleSystem::create(file);
  emitter->stopSystem();
  emitter->setPosition(at);
  ParticleSystem* raw = emitter.get();
  parent->addChild(emitter, z);
  return raw;
}

// Each tool becomes two sprites: a dimmed one on the panel, which starts kOffstage to the right of
// its home, and a parked one for use, drawn above at z 25. The home is stored without the offset,
// so it is the place to slide to, not the place where the panel sprite stands now.
void BurgerViewNew::addTools(std::initializer_list<ToolLook> looks) {
  for (const ToolLook& look : looks) {
    Sprite* panel = createSprite(this, look.panel, {look.home.x + kOffstage, look.home.y}, 1, 1, 1);
    panel->setOpacity(kUsed);
    Sprite* use = createSprite(this, look.use, kParked, 1, 1, 25);
    tools_.add({.panel = panel, .use = use, .home = look.home});
  }
}

// One round takes a second and returns to scale 1.0, so this suits nodes whose resting scale is 1.
// It never ends by itself, and stopping it midway leaves the node somewhere between 0.9 and 1.0.
void BurgerViewNew::pulseForever(Node* node) {
  node->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.5, 0.9f), ScaleTo::create(0.5, 1.0f))));
}

void BurgerViewNew::pointAt(Vec2 at) { hint()->TapEffect(at, 0.0f, 1.0f, kHintUntilDone, 0); }

void BurgerViewNew::showNextButton() {
  nextButton()->setVisible(true);
  nextButton()->setOpacity(kReady);
}

// The step burst brings its own praise: one voice, not two at once.
void BurgerViewNew::celebrate(Vec2 at) { hint()->Particle(at, 0.0f, false); }

// Builds the list with touch off; revealList turns it on. The parent panel must outlive the
// returned pointer.
ScrollView* BurgerViewNew::makeSideList(Sprite* panel, float contentHeight) {
  const float width = panel->contentSize().width;
  auto list = ScrollView::create();
  list->setNudgeWhenShown(true);  // one small nudge as it opens: it scrolls
  list->setDirection(ScrollView::Direction::Vertical);
  list->setAnchorPoint({0, 0});
  list->setPosition(kSideListAt);
  list->setContentSize({width, kSideListViewHeight});
  list->setInnerContainerSize({width - 20, contentHeight});
  list->setScrollBarEnabled(false);
  list->setTouchEnabled(false);
  // Comes after both sizes are set, because where the top lies depends on the content height and
  // the view height.
  list->jumpToTop();
  ScrollView* raw = list.get();
  panel->addChild(list, 0);
  return raw;
}

// Jumps to the top first so that the one-second scroll runs through the whole content. Touch is
// back on as the scroll starts, not when it ends.
void BurgerViewNew::revealList(ScrollView* list) {
  list->setTouchEnabled(false);
  list->jumpToTop();
  list->scrollToBottom(1, true);
  list->setTouchEnabled(true);
}

// Returns the thumb's number counted from 1, so that 0 can mean no choice.
int BurgerViewNew::thumbTapped(ScrollView* list, const std::array<Sprite*, 6>& thumbs, Vec2 point) const {
  const Vec2 moved = point - touchStart;
  // Straight-line distance from where the touch began: a move of (3, 4) counts as 5.
  if (std::hypot(moved.x, moved.y) >= kTapSlop) return 0;  // a scroll, never a choice
  // Thumbs scrolled out of sight still have boxes that a touch could hit, so the point must first
  // lie in the visible window. The rectangle takes the list's position as its lower left corner,
  // which holds because makeSideList sets the anchor to (0, 0).
  const Rect view{list->position().x, list->position().y, list->viewSize().width, list->viewSize().height};
  if (!view.containsPoint(inParentOf(list, point))) return 0;
  for (size_t j = 0; j < thumbs.size(); ++j)
    if (thumbs[j]->opacity() == kReady && touches(thumbs[j], point)) return static_cast<int>(j) + 1;
  return 0;
}
