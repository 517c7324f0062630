// The donut kitchen's dough stage (DoughStage.h).
#include "game/kitchens/donut/DoughStage.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/donut/DonutView.h"

using namespace eng;

namespace donut {

namespace {
// Three flags, pinHeld, cutterHeld and ringCarrying, say what the finger holds; began sets one,
// moved works by it, and ended puts the thing back. The step that succeeds clears its own flag
// during the move, so the release after it has no effect. All three steps share the counter in
// View, which each must leave at 0 for the next. Opacity opens and closes the pin, the cutter and
// the ring fronts to touch, while timed moves bring in the cutter and the tray and then ask for
// the next hint.
constexpr Vec2 kPinHome{1196, 170};
constexpr Vec2 kCutterHome{1176, 288};
constexpr Vec2 kTrayIn{232, 244};
constexpr Vec2 kRingAt[3] = {{638, 276}, {784, 288}, {718, 202}};
constexpr Vec2 kOnTray[3] = {{72, 74}, {164, 78}, {122, 42}};

// The dough's picture by the count of rolling moves before this one.
struct RollStep {
  // The count before the move is added, so 49 stands for the 50th move and 199 for the 200th.
  int countBefore;
  const char* picture;
};
constexpr RollStep kRollSteps[] = {{49, "DonutView_GoynuAnim2.png"},
                                   {99, "DonutView_GoynuAnim3.png"},
                                   {149, "DonutView_GoynuAnim4.png"},
                                   {199, "DonutView_GoynuAnim5.png"}};
// Equal to the last step's count, so the final picture and the end of the rolling fall on the same
// move.
constexpr int kRolledAt = 199;
}  // namespace

void DoughStage::build() {
  DonutView& k = kitchen();
  View& s = view_;
  createSprite(&k, "DonutView_Board.png", {714, 226}, 1, 1, 0);
  s.doughSheet = createSprite(&k, "DonutView_GoynuAnim1.png", {714, 244}, 1, 1, 0);
  s.rollingPin = createSprite(&k, "DonutView_Velan.png", kPinHome, 1, 1, 0);
  // Waits off to the right at the height of its home, until the pin is done.
  s.ringCutter = createSprite(&k, "DonutView_Cutter.png", {1500, 288}, 1, 1, 2);
  for (int i = 0; i < 3; ++i) {
    s.ringCuts[i] = createSprite(&k, format("DonutView_CutShapeCut%d.png", i + 1), kRingAt[i], 1, 1, 0);
    s.ringCuts[i]->setVisible(false);
    s.ringFronts[i] = createSprite(&k, format("DonutView_CutShapeFront%d.png", i + 1), kRingAt[i], 1, 1, 0);
    s.ringFronts[i]->setVisible(false);
    // Closed to touch until all three rings are cut; hiding them would not be enough, since they
    // answer by their box.
    s.ringFronts[i]->setOpacity(DonutView::kUsed);
  }
  s.tray = createSprite(&k, "DonutView_ToolThumb4.png", {-900, 244}, 1.3f, 1.3f, 0);
  for (int i = 0; i < 3; ++i) {
    s.trayDonuts[i] = createSprite(s.tray, "DonutViewDonut1.png", kOnTray[i], 0.7f, 0.7f, 0);
    s.trayDonuts[i]->setVisible(false);
  }
  // One sprite serves all three rings, as only one is carried at a time.
  s.carriedDonut = createSprite(&k, "DonutViewDonut1.png", {0, 0}, 0.7f, 0.7f, 0);
  s.carriedDonut->setVisible(false);
  k.ShowHint(1);
}

void DoughStage::hint(int kind) {
  DonutView& k = kitchen();
  const View& s = view_;
  switch (kind) {
    case 1:
      k.pointHand(s.rollingPin->position(), s.doughSheet->position());
      break;
    case 2:
      k.pointHand(s.ringCutter->position(), s.doughSheet->position());
      break;
    case 3:
      k.hideHint();
      // Points from the first ring still open, by number. Once all are on the tray the hand stays
      // hidden.
      for (Sprite* front : s.ringFronts) {
        if (DonutView::available(front)) {
          k.pointHand(front->position(), s.tray->position());
          return;
        }
      }
      break;
    default:
      break;
  }
}

void DoughStage::began(Vec2 point) {
  DonutView& k = kitchen();
  View& s = view_;
  if (k.touches(s.rollingPin, point) && DonutView::available(s.rollingPin)) {
    TapSound();
    s.pinHeld = true;
    k.hideHint();
  } else if (k.touches(s.ringCutter, point) && DonutView::available(s.ringCutter)) {
    TapSound();
    s.cutterHeld = true;
    k.hideHint();
  }
  // The fronts answer by their box even while hidden: they are the cut rings' hit areas.
  for (int i = 1; i <= 3; ++i) {
    // Where boxes overlap, the last front hit wins, so a point in rings 1 and 3 takes 3.
    Sprite* front = s.ringFronts[static_cast<size_t>(i - 1)];
    if (k.touches(front, point) && DonutView::available(front)) {
      TapSound();
      s.ringCarrying = true;
      k.hideHint();
      s.pickedDonut = i;
    }
  }
}

// Only the first flag set is followed. A tool acts on each move that overlaps the dough, with no
// release needed.
void DoughStage::moved(Vec2 point) {
  View& s = view_;
  if (s.pinHeld) {
    s.rollingPin->setPosition(point);
    if (DonutView::meet(s.rollingPin, s.doughSheet)) roll();
  } else if (s.cutterHeld) {
    s.ringCutter->setPosition(point);
    if (DonutView::meet(s.ringCutter, s.doughSheet)) cutRing();
  } else if (s.ringCarrying) {
    carryRing(point);
  }
}

void DoughStage::ended(Vec2) {
  DonutView& k = kitchen();
  View& s = view_;
  if (s.pinHeld) {
    // The pin goes home before the hint is asked for, because the hand starts from the pin's
    // position; the cutter below does the same. The rolling count stays, so rolling goes on where
    // it stopped.
    s.rollingPin->setPosition(kPinHome);
    k.ShowHint(1);
    s.pinHeld = false;
  } else if (s.cutterHeld) {
    s.ringCutter->setPosition(kCutterHome);
    k.ShowHint(2);
    s.cutterHeld = false;
  } else if (s.ringCarrying) {
    // The ring lies in the dough again and its front is still open, so it can be taken anew.
    s.ringCuts[static_cast<size_t>(s.pickedDonut - 1)]->setVisible(true);
    s.carriedDonut->setVisible(false);
    k.ShowHint(3);
    s.ringCarrying = false;
  }
}

// One move of the pin on the dough.
void DoughStage::roll() {
  DonutView& k = kitchen();
  View& s = view_;
  if (k.soundPaced(0.7f)) Audio::instance().playEffect("reset_sfx.mp3");
  // Counts every move on the dough, while the sound plays only when soundPaced lets it.
  const int before = s.moves++;
  for (const RollStep& step : kRollSteps)
    if (before == step.countBefore) s.doughSheet->setPicture(step.picture);
  if (before != kRolledAt) return;
  // The cutting counts from 0 with the same member.
  s.moves = 0;
  s.rollingPin->setOpacity(DonutView::kUsed);
  // Let go here, so that neither further moves nor the release pull the pin back from its way out.
  s.pinHeld = false;
  s.rollingPin->runAction(Sequence::create(DelayTime::create(0.5), MoveBy::create(1, {1500, 0})));
  k.hint()->Particle(s.doughSheet->position(), 1, false);
  // The cutter is home after 0.5 + 0.7 = 1.2 s. Only then does the dough change to its cut-out
  // picture and the rings lie over it, each with its front on top of the cut.
  s.ringCutter->runAction(Sequence::create(
      DelayTime::create(0.5), CallFunc::create([] { Audio::instance().playEffect("pop_up_open 2.mp3"); }),
      MoveTo::create(0.7, kCutterHome), CallFunc::create([this] {
        kitchen().ShowHint(2);
        view_.doughSheet->setPicture("DonutView_CutShapeBack.png");
        for (int i = 0; i < 3; ++i) {
          view_.ringFronts[static_cast<size_t>(i)]->setVisible(true);
          view_.ringCuts[static_cast<size_t>(i)]->setVisible(true);
        }
      })));
}

// The cutter meets the dough: the next ring in order is cut, wherever it touched.
void DoughStage::cutRing() {
  DonutView& k = kitchen();
  View& s = view_;
  // Runs 0, 1, 2. The third cut resets the count and closes the cutter, so the index stays within
  // the three rings.
  const int i = s.moves++;
  s.ringCutter->setPosition(kRingAt[i]);
  // Hiding the front leaves the cut picture beneath it in view.
  s.ringFronts[static_cast<size_t>(i)]->setVisible(false);
  if (s.moves < 3) {
    s.ringCutter->runAction(Sequence::create(DelayTime::create(1), MoveTo::create(0.7, kCutterHome),
                                             CallFunc::create([this] { kitchen().ShowHint(2); })));
  } else {
    s.moves = 0;
    s.ringCutter->setOpacity(DonutView::kUsed);
    s.ringCutter->runAction(Sequence::create(DelayTime::create(1), MoveBy::create(0.7, {1500, 0})));
    s.tray->runAction(Sequence::create(DelayTime::create(1.4), MoveTo::create(0.7, kTrayIn),
                                       CallFunc::create([this] { kitchen().ShowHint(3); })));
    // Opened together after the third cut, so no ring can be carried off while others are uncut,
    // and before the tray's arrival asks for hint 3, which needs an open front.
    for (Sprite* front : s.ringFronts) front->setOpacity(DonutView::kReady);
  }
  // The cutter rests 1 s and travels 0.7 s, so its 1.7 s end before the 2 asked of the lock.
  k.lockTouches(2);
  Audio::instance().playEffect("Puzzle Put.mp3");
  k.hint()->Particle(s.ringCutter->position(), 0, false);
  // One grip cuts one ring; otherwise the next move on the dough would cut another at once.
  s.cutterHeld = false;
}

void DoughStage::carryRing(Vec2 point) {
  DonutView& k = kitchen();
  View& s = view_;
  // pickedDonut counts from 1, the arrays from 0. The ring keeps its number, so ring 2 lands on
  // the tray's place 2.
  const size_t r = static_cast<size_t>(s.pickedDonut - 1);
  s.ringCuts[r]->setVisible(false);
  s.carriedDonut->setVisible(true);
  s.carriedDonut->setPosition(point);
  if (!DonutView::meet(s.carriedDonut, s.tray)) return;
  s.trayDonuts[r]->setVisible(true);
  s.carriedDonut->setVisible(false);
  // Closed before ShowHint(3), so that the hint goes on to the next ring or finds none.
  s.ringFronts[r]->setOpacity(DonutView::kUsed);
  Audio::instance().playEffect("Puzzle Put.mp3");
  k.hint()->Particle(s.tray->position(), 0, false);
  s.ringCarrying = false;
  k.ShowHint(3);
  // Counts rings on the tray; only the third sends the tray away and ends the stage.
  if (++s.moves < 3) return;
  s.moves = 0;
  k.hideHint();
  s.tray->runAction(Sequence::create(DelayTime::create(0.5), MoveBy::create(1, {-900, 0})));
  k.showNextButton();
}

}  // namespace donut
