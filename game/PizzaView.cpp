// The pizza kitchen's flow: its frame, the stage table, the next button and the conventions
// every stage shares. Each stage's own code lives in PizzaView_<Stage>.cpp.
#include "game/PizzaView.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/Hand_Indication.h"

using namespace eng;

namespace {
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {L::Frame::A, 2, &CountPizzaView, 6, &PizzaView_Hint, 100, &Pizza_Setting, 100, L::PanelMove::None, "Pizza_BG.png", true, L::Carrier::SecondBackgroundBehind, L::NextStyle::PulseSlow, true, L::Lock::AllEvents, {-1, -1}};
}

constexpr unsigned kForever = static_cast<unsigned>(-2);
// The next button's press: while it runs, the button takes no second tap.
constexpr int kNextPressTag = 201;
}  // namespace

PizzaView::PizzaView() : KitchenFrame(kitchenLook()) {}

Node* PizzaView::buildStage(int stage) {
  switch (stage) {
    case 1:
      buildDough();
      break;
    default:  // stages 2 to 6 come with their own code
      break;
  }
  return nullptr;  // frame A: the stage's sprites sit on the layer itself
}

// --- Touches. The frame has already stored touchPoint and dropped events during the busy lock.

void PizzaView::touchBegan(Vec2 point) {
  touchStart_ = point;
  if (tapNextButton(point)) return;
  switch (CountPizzaView) {
    case 1:
      doughBegan(point);
      break;
    default:
      break;
  }
}

void PizzaView::touchMoved(Vec2 point) {
  switch (CountPizzaView) {
    case 1:
      doughMoved(point);
      break;
    default:
      break;
  }
}

void PizzaView::touchEnded(Vec2 point) {
  switch (CountPizzaView) {
    case 1:
      doughEnded(point);
      break;
    default:
      break;
  }
}

// --- The next button.

bool PizzaView::tapNextButton(Vec2 point) {
  Sprite* next = nextButton();
  if (!next || !isReady(next) || !hits(next, point)) return false;
  // The lock (0.5 s) ends before the press (0.6 s): without this a second tap in between
  // would advance the stage twice.
  if (next->actionByTag(kNextPressTag)) return false;
  TapSound();
  lockTouches(0.5f);
  auto press = Sequence::create(ScaleTo::create(0.3, 0.9f), ScaleTo::create(0.3, 1.0f),
                                CallFunc::create([this] { advanceStage(); }),
                                CallFunc::create([next] { next->setOpacity(0); }));
  press->setTag(kNextPressTag);
  next->runAction(std::move(press));
  return true;
}

void PizzaView::advanceStage() {
  // The child already left through the menu: the counter stays where the level select put it.
  if (Director::instance().isInTransition()) return;
  // Counters 6 and 7 move on inside their own layer (the oven comes in, then the serving step
  // and the end of the level); their stage code handles them.
  if (CountPizzaView >= 6) return;
  CountPizzaView += 1;
  if (CountPizzaView % 3 == 0) {
    goToLoading();
  } else {
    Director::instance().replaceScene(PizzaView::createScene(), Transition::fade(0.5f));
  }
}

// --- The tool flow.

PizzaView::Tool* PizzaView::tool() {
  if (currentTool_ < 1 || currentTool_ > static_cast<int>(tools_.size())) return nullptr;
  return &tools_[static_cast<size_t>(currentTool_ - 1)];
}

void PizzaView::ToolOpen() {
  Tool* t = tool();
  if (!t) return;
  Audio::instance().playEffect("Panel Entry.mp3");
  t->panel->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.5, t->home)),
                                       CallFunc::create([this] { ToolEffect(); })));
}

void PizzaView::ToolEffect() {
  Tool* t = tool();
  if (!t) return;
  t->panel->setScale(1);
  t->panel->setOpacity(kReady);
  ShowHint();
}

void PizzaView::ShowHint() {
  hideHint();
  Tool* t = tool();
  if (t && hintTarget_) hint()->OneWayMove(t->panel->position(), hintTarget_->position(), 0, 0.0f, 1.0f, kForever);
}

// --- Shared conventions.

bool PizzaView::isReady(const Node* node) { return node->opacity() == kReady && node->isVisible(); }

bool PizzaView::hits(const Node* node, Vec2 point) const { return touches(node, point); }

bool PizzaView::probeTouches(const Rect& box) const { return dummy() && dummy()->boundingBox().intersectsRect(box); }

void PizzaView::failedDrop(Node* object, Vec2 home, std::function<void()> afterReturn) {
  object->setTag(0);
  Audio::instance().playEffect("Panel Exit.mp3");
  lockTouches(0.6f);
  object->runAction(Sequence::create(MoveTo::create(0.5, home), CallFunc::create(std::move(afterReturn))));
}

void PizzaView::celebrate(Vec2 at) {
  hint()->Particle(at, 0.0f, false);
  hint()->appriciation();
}
