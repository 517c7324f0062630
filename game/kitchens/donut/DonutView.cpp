// The donut kitchen's look, its stage table and what its stages share. Each stage is an object
// of its own, in <Name>Stage.h and .cpp.
#include "game/kitchens/donut/DonutView.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/donut/BatterStage.h"
#include "game/kitchens/donut/CreamStage.h"
#include "game/kitchens/donut/DecoratingStage.h"
#include "game/kitchens/donut/DoughStage.h"
#include "game/kitchens/donut/FruitCreamStage.h"
#include "game/kitchens/donut/FruitStage.h"
#include "game/kitchens/donut/FryingStage.h"

using namespace eng;

namespace {
// The stage counter, hint and panel handles are passed as addresses of globals, so the frame and
// the rest of the game work on the same variables.
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {.frame = L::Frame::A,
          .level = 3,
          .stageCounter = &DonutSubView,
          .hintHandle = &Donut_Hint,
          .hintZ = 100,
          .panelHandle = &Donut_Setting,
          .panelZ = 100,
          .panelMove = L::PanelMove::NextLeftAndDown,
          .background = "Comman_BG.png",
          .backgroundAtCentre = true,
          .carrier = L::Carrier::Background,
          .next = L::NextStyle::DonutStill,
          .press = L::Press::Pulse,
          .pressLock = 1.5f,
          .lock = L::Lock::InputSwitch,
          .finaleAt = {512, 384},
          .finaleDish = "Finale_Donut.png",
          .finaleLine = "yummy_donuts.mp3"};
}

// A bounding box is expressed in the parent's coordinates, so it is the parent's transform that
// takes it to world space. A node without a parent is taken to be in world space already.
Rect worldBox(const Node* n) {
  return n->parent() ? n->parent()->nodeToWorldTransform().applyRect(n->boundingBox()) : n->boundingBox();
}
}  // namespace

// Every third advance (to stages 3 and 6) goes through the loading screen; the last stage ends
// through the completion panel.
DonutView::DonutView() : KitchenFrame(kitchenLook()) {
  using D = DonutView;
  // Stage 7 has no advance of its own: DecoratingStage ends the level by calling handOverToPanel.
  declareStages<D>({
      {.stage = 1, .object = stageObject<donut::BatterStage>, .next = Advance::Direct},
      {.stage = 2, .object = stageObject<donut::DoughStage>, .next = Advance::Loading},
      {.stage = 3, .object = stageObject<donut::FryingStage>, .next = Advance::Direct},
      {.stage = 4, .object = stageObject<donut::FruitStage>, .next = Advance::Direct},
      {.stage = 5, .object = stageObject<donut::FruitCreamStage>, .next = Advance::Loading},
      {.stage = 6, .object = stageObject<donut::CreamStage>, .next = Advance::Direct},
      {.stage = 7, .object = stageObject<donut::DecoratingStage>, .next = Advance::None},
  });
}

// --- Shared conventions.

bool DonutView::meet(const Node* a, const Node* b) { return a && b && worldBox(a).intersectsRect(worldBox(b)); }

void DonutView::pointHand(Vec2 from, Vec2 to) {
  // The previous hint goes first, so that two hand movements do not run together; the new one
  // repeats until something hides it.
  hideHint();
  hint()->OneWayMove(from, to, 0, 0.0f, 1.0f, Hand_Indication::kForever);
}

void DonutView::tapHand(Vec2 at, unsigned repeats) {
  hideHint();
  hint()->TapEffect(at, 0.0f, 1.0f, repeats, 0);
}

void DonutView::showNextButton() {
  Sprite* next = nextButton();
  next->setVisible(true);
  // soundPaced may still have a wait running on this button, so it is cleared before the pulse
  // starts. The pulse then runs without end, which makes soundPaced return false from here on.
  next->stopAllActions();
  next->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.2, 0.85f), ScaleTo::create(0.2, 1.0f))));
}

// The next button doubles as a timer: a running action on it means the last sound was too recent.
// With 1 s, a drag that calls this on every move gets true about once a second. The timer is
// shared, so two different sounds paced in one stage would hold each other back.
bool DonutView::soundPaced(float seconds) {
  Sprite* next = nextButton();
  if (next->isRunningAction()) return false;
  next->runAction(DelayTime::create(seconds));
  return true;
}

// --- The tools that come in one after the other (stages 1 and 5).

void DonutView::ToolEntry(int i) {
  // A number outside the list, or one that is not the current tool, is ignored, so a late or
  // repeated call cannot bring in a tool out of turn.
  if (i < 1 || i > static_cast<int>(tools_.tools().size()) || i != tools_.currentNumber()) return;
  ToolFlow::Tool& tool = tools_.tool(i);
  tool.panel->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(1.0, tool.home)), CallFunc::create([this] {
                                           // The tool is declared ready before the hint is asked
                                           // for, and both wait for the slide to end, so the hand
                                           // starts from the tool's resting place.
                                           tools_.readyInPlace();
                                           Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
                                           ShowHint(1);
                                         })));
}
