// Stage 2 of the donut kitchen, the dough: the rolling pin flattens the dough, the cutter cuts
// three rings (always ring 1, then 2, then 3), and the three rings are carried onto the tray.
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "game/kitchens/donut/DonutView.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"

using namespace eng;

namespace {
constexpr Vec2 kPinHome{1196, 170};
constexpr Vec2 kCutterHome{1176, 288};
constexpr Vec2 kTrayIn{232, 244};
constexpr Vec2 kRingAt[3] = {{638, 276}, {784, 288}, {718, 202}};
// Measured inside the tray, so the donuts on it move and scale with it.
constexpr Vec2 kOnTray[3] = {{72, 74}, {164, 78}, {122, 42}};

// The dough's picture by the count of rolling moves before this one.
struct RollStep {
  // Compared with the count before it is raised, so 49 means that the picture changes on the 50th
  // move.
  int countBefore;
  const char* picture;
};
constexpr RollStep kRollSteps[] = {{49, "DonutView_GoynuAnim2.png"},
                                   {99, "DonutView_GoynuAnim3.png"},
                                   {149, "DonutView_GoynuAnim4.png"},
                                   {199, "DonutView_GoynuAnim5.png"}};
// Equal to the last step's count: the 200th move sets the last picture and also ends the rolling.
constexpr int kRolledAt = 199;
}  // namespace

void DonutView::buildDough() {
  DoughStage& s = dough_;
  createSprite(this, "DonutView_Board.png", {714, 226}, 1, 1, 0);
  s.doughSheet = createSprite(this, "DonutView_GoynuAnim1.png", {714, 244}, 1, 1, 0);
  s.rollingPin = createSprite(this, "DonutView_Velan.png", kPinHome, 1, 1, 0);
  // Waits off to the right, where roll() fetches it, and at a higher z than the rings so that it
  // passes over them.
  s.ringCutter = createSprite(this, "DonutView_Cutter.png", {1500, 288}, 1, 1, 2);
  for (int i = 0; i < 3; ++i) {
    s.ringCuts[i] = createSprite(this, format("DonutView_CutShapeCut%d.png", i + 1), kRingAt[i], 1, 1, 0);
    s.ringCuts[i]->setVisible(false);
    s.ringFronts[i] = createSprite(this, format("DonutView_CutShapeFront%d.png", i + 1), kRingAt[i], 1, 1, 0);
    s.ringFronts[i]->setVisible(false);
    // At kUsed the fronts do not answer touches; cutRing makes them ready once the third ring is
    // cut.
    s.ringFronts[i]->setOpacity(kUsed);
  }
  s.tray = createSprite(this, "DonutView_ToolThumb4.png", {-900, 244}, 1.3f, 1.3f, 0);
  for (int i = 0; i < 3; ++i) {
    s.trayDonuts[i] = createSprite(s.tray, "DonutViewDonut1.png", kOnTray[i], 0.7f, 0.7f, 0);
    s.trayDonuts[i]->setVisible(false);
  }
  // One sprite serves all three rings, since one is carried at a time.
  s.carriedDonut = createSprite(this, "DonutViewDonut1.png", {0, 0}, 0.7f, 0.7f, 0);
  s.carriedDonut->setVisible(false);
  ShowHint(1);
}

void DonutView::doughHint(int kind) {
  const DoughStage& s = dough_;
  switch (kind) {
    case 1:
      pointHand(s.rollingPin->position(), s.doughSheet->position());
      break;
    case 2:
      pointHand(s.ringCutter->position(), s.doughSheet->position());
      break;
    case 3:
      hideHint();
      // Points from the first ring not yet on the tray. When all are there, no front is ready and
      // the hand just stays hidden.
      for (Sprite* front : s.ringFronts) {
        if (available(front)) {
          pointHand(front->position(), s.tray->position());
          return;
        }
      }
      break;
    default:
      break;
  }
}

void DonutView::doughBegan(Vec2 point) {
  DoughStage& s = dough_;
  if (touches(s.rollingPin, point) && available(s.rollingPin)) {
    TapSound();
    // In this stage toolDragging_ stands for the rolling pin and scissorsDragging_ for the ring
    // cutter.
    toolDragging_ = true;
    hideHint();
  } else if (touches(s.ringCutter, point) && available(s.ringCutter)) {
    TapSound();
    scissorsDragging_ = true;
    hideHint();
  }
  // The fronts answer by their box even while hidden: they are the cut rings' hit areas.
  for (int i = 1; i <= 3; ++i) {
    // The loop does not stop at a hit: where two boxes overlap, the ring with the higher number is
    // the one picked.
    Sprite* front = s.ringFronts[static_cast<size_t>(i - 1)];
    if (touches(front, point) && available(front)) {
      TapSound();
      ringCarrying_ = true;
      hideHint();
      pickedDonut_ = i;
    }
  }
}

void DonutView::doughMoved(Vec2 point) {
  DoughStage& s = dough_;
  if (toolDragging_) {
    s.rollingPin->setPosition(point);
    if (meet(s.rollingPin, s.doughSheet)) roll();
  } else if (scissorsDragging_) {
    s.ringCutter->setPosition(point);
    if (meet(s.ringCutter, s.doughSheet)) cutRing();
  } else if (ringCarrying_) {
    carryRing(point);
  }
}

void DonutView::doughEnded(Vec2) {
  DoughStage& s = dough_;
  // A flag still set here means that the drag ended without finishing its step, because roll(),
  // cutRing() and carryRing() clear their own flag when they succeed.
  if (toolDragging_) {
    s.rollingPin->setPosition(kPinHome);
    ShowHint(1);
    toolDragging_ = false;
  } else if (scissorsDragging_) {
    s.ringCutter->setPosition(kCutterHome);
    ShowHint(2);
    scissorsDragging_ = false;
  } else if (ringCarrying_) {
    // Undoes what carryRing did on the first move: the ring lies in the dough again and its front
    // is still ready, so it can be picked once more.
    s.ringCuts[static_cast<size_t>(pickedDonut_ - 1)]->setVisible(true);
    s.carriedDonut->setVisible(false);
    ShowHint(3);
    ringCarrying_ = false;
  }
}

// One move of the pin on the dough.
void DonutView::roll() {
  DoughStage& s = dough_;
  if (soundPaced(0.7f)) Audio::instance().playEffect("reset_sfx.mp3");
  // Every move that meets the dough counts, and lifting the pin keeps the count.
  const int before = moveCount_++;
  for (const RollStep& step : kRollSteps)
    if (before == step.countBefore) s.doughSheet->setPicture(step.picture);
  if (before != kRolledAt) return;
  // cutRing uses the same counter as its ring index, so it has to start again from 0.
  moveCount_ = 0;
  s.rollingPin->setOpacity(kUsed);
  // Otherwise the release would put the pin back at its home while it is leaving.
  toolDragging_ = false;
  s.rollingPin->runAction(Sequence::create(DelayTime::create(0.5), MoveBy::create(1, {1500, 0})));
  hint()->Particle(s.doughSheet->position(), 1, false);
  // The cutter arrives after 0.5 + 0.7 = 1.2 s. At that moment the sheet changes to its cut
  // picture and the ring pieces appear over it.
  s.ringCutter->runAction(Sequence::create(
      DelayTime::create(0.5), CallFunc::create([] { Audio::instance().playEffect("pop_up_open 2.mp3"); }),
      MoveTo::create(0.7, kCutterHome), CallFunc::create([this] {
        ShowHint(2);
        dough_.doughSheet->setPicture("DonutView_CutShapeBack.png");
        for (int i = 0; i < 3; ++i) {
          dough_.ringFronts[static_cast<size_t>(i)]->setVisible(true);
          dough_.ringCuts[static_cast<size_t>(i)]->setVisible(true);
        }
      })));
}

// The cutter meets the dough: the next ring in order is cut, wherever it touched.
void DonutView::cutRing() {
  DoughStage& s = dough_;
  // Index of the ring to cut, 0 to 2. It cannot run past the arrays: the third cut resets the
  // counter and retires the cutter.
  const int i = moveCount_++;
  // The cutter jumps from the finger to the ring's own place, so the cut looks exact wherever the
  // dough was touched.
  s.ringCutter->setPosition(kRingAt[i]);
  s.ringFronts[static_cast<size_t>(i)]->setVisible(false);
  if (moveCount_ < 3) {
    // The cutter is back home after 1 + 0.7 = 1.7 s, within the 2 s lock set below, so it cannot
    // be picked up on its way.
    s.ringCutter->runAction(Sequence::create(DelayTime::create(1), MoveTo::create(0.7, kCutterHome),
                                             CallFunc::create([this] { ShowHint(2); })));
  } else {
    moveCount_ = 0;
    s.ringCutter->setOpacity(kUsed);
    s.ringCutter->runAction(Sequence::create(DelayTime::create(1), MoveBy::create(0.7, {1500, 0})));
    s.tray->runAction(Sequence::create(DelayTime::create(1.4), MoveTo::create(0.7, kTrayIn),
                                       CallFunc::create([this] { ShowHint(3); })));
    // Set after the third cut, not ring by ring, so that no ring can be carried off before the
    // cutting is over.
    for (Sprite* front : s.ringFronts) front->setOpacity(kReady);
  }
  lockTouches(2);
  Audio::instance().playEffect("Puzzle Put.mp3");
  // The cutter still stands on the ring here, because the actions queued above move it later.
  hint()->Particle(s.ringCutter->position(), 0, false);
  scissorsDragging_ = false;
}

void DonutView::carryRing(Vec2 point) {
  DoughStage& s = dough_;
  const size_t k = static_cast<size_t>(pickedDonut_ - 1);
  // Repeated on every move; the first one swaps the ring in the dough for the carried copy, so a
  // mere tap changes nothing.
  s.ringCuts[k]->setVisible(false);
  s.carriedDonut->setVisible(true);
  s.carriedDonut->setPosition(point);
  if (!meet(s.carriedDonut, s.tray)) return;
  s.trayDonuts[k]->setVisible(true);
  s.carriedDonut->setVisible(false);
  // Must come before ShowHint(3), which would otherwise point at the ring just delivered; it also
  // stops the ring from being picked again.
  s.ringFronts[k]->setOpacity(kUsed);
  Audio::instance().playEffect("Puzzle Put.mp3");
  hint()->Particle(s.tray->position(), 0, false);
  ringCarrying_ = false;
  ShowHint(3);
  // Counts delivered rings, in whatever order they come; cutRing left the counter at 0.
  if (++moveCount_ < 3) return;
  moveCount_ = 0;
  hideHint();
  // The donuts are the tray's children, so they leave with it.
  s.tray->runAction(Sequence::create(DelayTime::create(0.5), MoveBy::create(1, {-900, 0})));
  showNextButton();
}
