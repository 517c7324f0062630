// The pancake kitchen's frying stage (FryingStage.h).
#include "game/kitchens/pancake/FryingStage.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "game/EffectHelpers.h"
#include "game/kitchens/cake/CakeKitchen.h"

using namespace eng;

namespace pancake {
namespace {
constexpr Vec2 kOffScreen{800, 0};  // where a tool waits, from its home
constexpr Vec2 kLadleInPan = FryingStage::kPanPoint + Vec2{60, 100};
constexpr Vec2 kTurnedUp{710, 504};  // the pancake in the air while it turns
constexpr float kDropReach = 80;
constexpr float kTurnBase = 5;  // the turn's time base

// Where the brush oils the pan: a box over the pan around the pan point.
Rect oilArea() { return {FryingStage::kPanPoint.x - 100, FryingStage::kPanPoint.y - 50, 200, 180}; }
}  // namespace

void FryingStage::build() {
  Layer* root = kitchen().makeViewRoot();
  View& s = view_;
  setStep(1);
  const cake::PanOiling::OilBowl bowl = cake::PanOiling::addOilBowl(root, kOilBowlHome + kOffScreen);
  s.oilBowl = bowl.bowl;
  s.oilBowlFront = bowl.front;
  s.brush = bowl.brush;

  s.batterBowl = createSprite(root, "SCV_V3Bowl0.png", kBatterBowlHome + kOffScreen, 1, 1, 3);
  s.batterBowlFront = CakeKitchen::addAtCorner(s.batterBowl, "SCV_V3Bowl1.png", 1);
  s.batter = CakeKitchen::addAtCorner(s.batterBowl, "SCV_V3BowlMix_Anim5.png", 0);
  s.ladle = createSprite(root, "PCV_V4StoveLiquidSpoon0.png", kLadleHome + kOffScreen, 1, 1, 4);
  s.ladleBatter = CakeKitchen::addAtCorner(s.ladle, "PCV_V4StoveLiquidSpoon1.png", 0);
  s.ladleBatter->setVisible(false);

  s.stove = createSprite(root, "PCV_V4StoveBottom.png", {531, 234}, 1, 1, 0);
  s.knob = createSprite(s.stove, "PCV_V4StoveOff.png", {690, 50}, 1, 1, 0);
  s.pan = createSprite(root, "SCV_V5StovePan0.png", {660, 333}, 1, 1, 0);
  s.panFront = createSprite(root, "SCV_V5StovePan1.png", {660, 333}, 1, 1, 3);
  oiling_.addOil(root, {680, 337});
  s.oil = oiling_.oil();
  s.bubbles = oiling_.bubbles();
  for (int k = 0; k < 4; ++k) {
    s.panCake[k] = createSprite(root, format("PCV_V4StovePanItem%d.png", k), kPanPoint, 1, 1, 1);
    s.panCake[k]->setVisible(false);
  }
  s.spatula = createSprite(root, "PCV_V4StoveZaro.png", kSpatulaHome, 1, 1, 0);
  s.spatula->setVisible(false);

  s.plate = createSprite(root, "PCV_V4Plate.png", kPlateHome + kOffScreen, 1, 1, 0);
  const Size plate = s.plate->contentSize();
  for (int n = 0; n < kPancakes; ++n) {
    const Vec2 at{plate.width / 2, plate.height / 2 + 2 + 13.0f * static_cast<float>(n)};
    s.platePancakes[n] = createSprite(s.plate, "PCV_V4StovePanItem3.png", at, 1, 1, 0);
    s.platePancakes[n]->setVisible(false);
  }

  openWith({{s.oilBowl, true}});
}

int FryingStage::View::plated() const {
  int n = 0;
  for (Sprite* p : platePancakes) n += p->isVisible();
  return n;
}

void FryingStage::hint(int task) {
  const View& s = view_;
  const Vec2 stovePoint = CakeKitchen::worldOf(s.stove) + Vec2{110, 80};
  switch (task) {
    case 1: return kitchen().oneWayMove(CakeKitchen::worldOf(s.oilBowl), stovePoint);
    case 2: return kitchen().oneWayMove(CakeKitchen::worldOf(s.batterBowl), stovePoint);
    case 3: return kitchen().blink(CakeKitchen::worldOf(s.knob) + Vec2{-5, 0});
    case 4: return kitchen().oneWayMove(stovePoint, CakeKitchen::worldOf(s.plate));
    default: return;
  }
}

void FryingStage::began(Vec2 point) {
  View& s = view_;
  if (canPick(s.oilBowl, 1, point)) {
    pickUp(1, s.brush);
  } else if (canPick(s.batterBowl, 2, point) && !s.ladle->isRunningAction()) {
    // The ladle is the thing that moves: it must have come to rest beside the bowl.
    pickUp(2, s.ladle);
  } else if (canPick(s.panCake[3], 4, point) && s.panCake[3]->opacity() == 255) {
    pickUp(3, s.panCake[3]);
  } else if (canPick(s.knob, 3, point) && s.knob->opacity() == 255) {
    answer();
    s.knob->setPicture("PCV_V4StoveOn.png");  // and it stays on for the other pancakes
    batterInPan();
  }
}

void FryingStage::drag(Vec2 point) {
  View& s = view_;
  Sprite* item = kitchen().dragItem();
  switch (s.dragging) {
    case 1:
      if (oiling_.brushMove(kitchen(), dragSource_, point, oilArea(), s.panCake[0])) panOiled();  // at the pan point
      return;
    case 2: {
      s.ladleBatter->setVisible(true);  // it scoops
      s.ladle->setPosition(kitchen().inParentOf(s.ladle, point));
      if (s.ladle->position().distance(kPanPoint) >= kDropReach) return;
      s.ladle->setPosition(kLadleInPan);
      batterInPan();
      stopDrag();
      return;
    }
    case 3:
      if (dragSource_->isVisible()) {
        dragSource_->setVisible(false);
        item->setPicture("PCV_V4StovePanItem3.png");
      }
      item->setPosition(kitchen().inParentOf(item, point));
      if (item->position().distance(s.plate->position()) < kDropReach) plateThePancake();
      return;
    default:
      return;
  }
}

// The pan shines: the oil bowl goes and the batter comes.
void FryingStage::panOiled() {
  View& s = view_;
  s.oilBowl->setPosition(kOilBowlHome + kOffScreen);
  kitchen().toolEntry(s.batterBowl, true);
  kitchen().toolEntry(s.ladle, true);
  setStep(2);
  s.batterBowl->runAction(Sequence::create(DelayTime::create(1.2), CallFunc::create([this] { kitchen().showHint(2); })));
  stopDrag();
}

void FryingStage::plateThePancake() {
  View& s = view_;
  const int n = view_.plated();
  if (n < kPancakes) s.platePancakes[n]->setVisible(true);
  KitchenFrame::park(kitchen().dragItem());
  kitchen().particleAt(s.plate);
  stopDrag();
  if (n + 1 >= kPancakes) {
    setStep(step() + 1);
    kitchen().runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([this] { complete(); })));
    return;
  }
  // The next pancake: the plate goes, the batter and the ladle come back, without a hint.
  setStep(2);
  kitchen().lockTouches(2);
  s.plate->runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([this] {
                                        View& f = view_;
                                        f.plate->setPosition(kPlateHome + kOffScreen);
                                        kitchen().toolEntry(f.batterBowl, true);
                                        kitchen().toolEntry(f.ladle, true);
                                      })));
}

// Let go away from the pan, the ladle goes back beside the bowl still holding its batter (the
// brush and the pancake come back through the common release).
void FryingStage::release(Vec2) {
  if (view_.dragging == 2) view_.ladle->setPosition(kLadleHome);  // still holding its batter
}

void FryingStage::batterInPan() {
  View& s = view_;
  const bool firstPour = !s.platePancakes[0]->isVisible() && step() == 2;
  s.ladle->runAction(Sequence::create(DelayTime::create(0.1), Place::create(kLadleHome + kOffScreen)));
  s.batterBowl->setPosition(kBatterBowlHome + kOffScreen);
  s.ladleBatter->setVisible(false);
  if (firstPour) {
    spreadBatter();
    setStep(3);
    kitchen().showHint(3);  // the stove must be switched on
    return;
  }
  fry();
}

// Raw batter spreads in the pan.
void FryingStage::spreadBatter() {
  Sprite* raw = view_.panCake[0];
  raw->setVisible(true);
  raw->setOpacity(255);
  raw->setScale(0);
  raw->runAction(ScaleTo::create(0.1, 1.0f));
}

// The pancake sets, browns, is turned with the spatula and waits to be plated; 5 s in all,
// with the frying sound, and the plate slides in meanwhile.
void FryingStage::fry() {
  View& s = view_;
  kitchen().lockTouches(5);
  if (!s.panCake[0]->isVisible()) spreadBatter();
  s.panCake[1]->setVisible(true);
  s.panCake[1]->setOpacity(0);
  s.panCake[1]->runAction(FadeTo::create(0.5, 255));
  s.panCake[2]->setRotation(0);
  s.panCake[2]->setPosition(kPanPoint);
  s.panCake[2]->setVisible(true);
  s.panCake[2]->setOpacity(0);
  s.panCake[2]->runAction(Sequence::create(DelayTime::create(0.5), FadeTo::create(1.5, 255)));
  kitchen().playTracked("SCV_fry.mp3", true);

  s.spatula->setPosition({925, 361});
  s.spatula->runAction(Sequence::create(
      DelayTime::create(2.5), Show::create(), MoveTo::create(0.25, kSpatulaHome), CallFunc::create([this] { turnThePancake(); }),
      DelayTime::create(1.25), CallFunc::create([this] { kitchen().toolEntry(view_.plate, true); }), DelayTime::create(1.0),
      CallFunc::create([this] {
        kitchen().stopTracked();
        setStep(4);
        if (view_.plated() == 0) kitchen().showHint(4);  // only the first pancake shows the way
      })));
}

void FryingStage::turnThePancake() {
  View& s = view_;
  const float t = kTurnBase;
  s.panCake[1]->setVisible(false);
  s.panCake[0]->setVisible(false);
  s.spatula->runAction(Sequence::create(MoveTo::create(0.1 * t, {875, 531}), MoveTo::create(0.1 * t, kSpatulaHome),
                                        Hide::create()));
  s.panCake[3]->setPosition(kTurnedUp);
  s.panCake[2]->runAction(Sequence::create(
      Spawn::create(Sequence::create(DelayTime::create(0.05 * t), RotateBy::create(0.05 * t, 180)),
                    MoveTo::create(0.1 * t, kTurnedUp)),
      Hide::create()));
  s.panCake[3]->runAction(Sequence::create(DelayTime::create(0.1 * t), Show::create(), MoveTo::create(0.1 * t, kPanPoint)));
}

}  // namespace pancake
