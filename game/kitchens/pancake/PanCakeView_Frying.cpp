// Sub-view 4, frying: the pan is oiled with the brush, then four pancakes are fried one after
// another and stacked on the plate. The first ladle of batter only spreads raw batter and the
// stove must be switched on; it stays on, so the second to fourth ladles fry at once. While a
// pancake fries the plate slides in; it leaves again a second after each plating but the last.
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "game/EffectHelpers.h"
#include "game/kitchens/pancake/PanCakeView.h"

using namespace eng;

namespace {
constexpr Vec2 kOffScreen{800, 0};  // where a tool waits, from its home
constexpr Vec2 kLadleInPan = PanCakeView::kPanPoint + Vec2{60, 100};
constexpr Vec2 kTurnedUp{710, 504};  // the pancake in the air while it turns
constexpr float kDropReach = 80;
constexpr uint8_t kOilDone = 240, kOilStep = 3;
constexpr float kTurnBase = 5;  // the turn's time base
constexpr int kPancakes = 4;

// Where the brush oils the pan: a box over the pan around the pan point.
Rect oilArea() { return {PanCakeView::kPanPoint.x - 100, PanCakeView::kPanPoint.y - 50, 200, 180}; }
}  // namespace

void PanCakeView::createView5() {
  Layer* root = makeViewRoot(5);
  FryingStage& s = frying_;
  hintStep_ = 1;
  s.oilBowl = createSprite(root, "SCV_V5OilBowl0.png", kOilBowlHome + kOffScreen, 1, 1, 5);
  s.oilBowlFront = addAtCentre(s.oilBowl, "SCV_V5OilBowl1.png", 1);
  s.brush = addAtCentre(s.oilBowl, "SCV_V5OilBowl2.png", 0);

  s.batterBowl = createSprite(root, "SCV_V3Bowl0.png", kBatterBowlHome + kOffScreen, 1, 1, 3);
  s.batterBowlFront = addAtCorner(s.batterBowl, "SCV_V3Bowl1.png", 1);
  s.batter = addAtCorner(s.batterBowl, "SCV_V3BowlMix_Anim5.png", 0);
  s.ladle = createSprite(root, "PCV_V4StoveLiquidSpoon0.png", kLadleHome + kOffScreen, 1, 1, 4);
  s.ladleBatter = addAtCorner(s.ladle, "PCV_V4StoveLiquidSpoon1.png", 0);
  s.ladleBatter->setVisible(false);

  s.stove = createSprite(root, "PCV_V4StoveBottom.png", {531, 234}, 1, 1, 0);
  s.knob = createSprite(s.stove, "PCV_V4StoveOff.png", {690, 50}, 1, 1, 0);
  s.pan = createSprite(root, "SCV_V5StovePan0.png", {660, 333}, 1, 1, 0);
  s.panFront = createSprite(root, "SCV_V5StovePan1.png", {660, 333}, 1, 1, 3);
  s.oil = createSprite(root, "SCV_V5StovePan_Oil.png", {680, 337}, 1, 1, 0);
  s.oil->setOpacity(0);
  auto bubbles = ParticleSystem::create("Prtcl_SCVV5StoveOilBubble.plist");
  bubbles->setPosition({287, 85});
  bubbles->stopSystem();
  s.bubbles = bubbles.get();
  s.oil->addChild(bubbles, 0);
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

int PanCakeView::pancakesPlated() const {
  int n = 0;
  for (Sprite* p : frying_.platePancakes) n += p->isVisible();
  return n;
}

void PanCakeView::hintFrying(int task) {
  const FryingStage& s = frying_;
  const Vec2 stovePoint = worldOf(s.stove) + Vec2{110, 80};
  switch (task) {
    case 1: return oneWayMove(worldOf(s.oilBowl), stovePoint);
    case 2: return oneWayMove(worldOf(s.batterBowl), stovePoint);
    case 3: return blink(worldOf(s.knob) + Vec2{-5, 0});
    case 4: return oneWayMove(stovePoint, worldOf(s.plate));
    default: return;
  }
}

void PanCakeView::pickFrying(Vec2 point) {
  FryingStage& s = frying_;
  if (canPick(s.oilBowl, 1, point)) {
    hideHint();
    TapSound();
    dragMode_ = 1;
    dragSource_ = s.brush;
  } else if (canPick(s.batterBowl, 2, point) && !s.ladle->isRunningAction()) {
    // The ladle is the thing that moves: it must have come to rest beside the bowl.
    hideHint();
    TapSound();
    dragMode_ = 2;
    dragSource_ = s.ladle;
  } else if (canPick(s.panCake[3], 4, point) && s.panCake[3]->opacity() == 255) {
    hideHint();
    TapSound();
    dragMode_ = 3;
    dragSource_ = s.panCake[3];
  } else if (canPick(s.knob, 3, point) && s.knob->opacity() == 255) {
    hideHint();
    TapSound();
    s.knob->setPicture("PCV_V4StoveOn.png");  // and it stays on for the other pancakes
    v5CakePanProcess();
  }
}

void PanCakeView::dragFrying(Vec2 point) {
  FryingStage& s = frying_;
  Sprite* item = dragItem();
  switch (dragMode_) {
    case 1:
      if (dragSource_->isVisible()) {
        dragSource_->setVisible(false);
        item->setPicture("SCV_V5OilBowlBrush_Use.png");
      }
      item->setPosition(inParentOf(item, point));
      return brushOil(item);
    case 2: {
      s.ladleBatter->setVisible(true);  // it scoops
      s.ladle->setPosition(inParentOf(s.ladle, point));
      if (s.ladle->position().distance(kPanPoint) >= kDropReach) return;
      s.ladle->setPosition(kLadleInPan);
      v5CakePanProcess();
      dragMode_ = 0;
      return;
    }
    case 3:
      if (dragSource_->isVisible()) {
        dragSource_->setVisible(false);
        item->setPicture("PCV_V4StovePanItem3.png");
      }
      item->setPosition(inParentOf(item, point));
      if (item->position().distance(s.plate->position()) < kDropReach) plateThePancake();
      return;
    default:
      return;
  }
}

// Every move over the pan adds a little oil until it shines; then the bubbles start and the
// batter comes.
void PanCakeView::brushOil(Sprite* brush) {
  FryingStage& s = frying_;
  if (!brush->boundingBox().intersectsRect(oilArea())) return;
  if (s.oil->opacity() < kOilDone) return s.oil->setOpacity(static_cast<uint8_t>(s.oil->opacity() + kOilStep));
  if (s.oil->opacity() == 255) return;
  s.bubbles->resetSystem();
  park(brush);
  particleAt(s.panCake[0]);  // at the pan point
  s.oil->setOpacity(255);
  s.oilBowl->setPosition(kOilBowlHome + kOffScreen);
  toolEntry(s.batterBowl, true);
  toolEntry(s.ladle, true);
  hintStep_ = 2;
  s.batterBowl->runAction(Sequence::create(DelayTime::create(1.2), CallFunc::create([this] { showHint(2); })));
  dragMode_ = 0;
}

void PanCakeView::plateThePancake() {
  FryingStage& s = frying_;
  const int n = pancakesPlated();
  if (n < kPancakes) s.platePancakes[n]->setVisible(true);
  park(dragItem());
  particleAt(s.plate);
  dragMode_ = 0;
  if (n + 1 >= kPancakes) {
    hintStep_ += 1;
    runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([this] { viewComplete(); })));
    return;
  }
  // The next pancake: the plate goes, the batter and the ladle come back, without a hint.
  hintStep_ = 2;
  TouchDisable(2);
  s.plate->runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([this] {
                                        FryingStage& f = frying_;
                                        f.plate->setPosition(kPlateHome + kOffScreen);
                                        toolEntry(f.batterBowl, true);
                                        toolEntry(f.ladle, true);
                                      })));
}

// Let go away from the pan, the ladle goes back beside the bowl still holding its batter (the
// brush and the pancake come back through the common release).
void PanCakeView::releaseFrying(Vec2) {
  if (dragMode_ == 2) frying_.ladle->setPosition(kLadleHome);  // still holding its batter
}

void PanCakeView::v5CakePanProcess() {
  FryingStage& s = frying_;
  const bool firstPour = !s.platePancakes[0]->isVisible() && hintStep_ == 2;
  s.ladle->runAction(Sequence::create(DelayTime::create(0.1), Place::create(kLadleHome + kOffScreen)));
  s.batterBowl->setPosition(kBatterBowlHome + kOffScreen);
  s.ladleBatter->setVisible(false);
  if (firstPour) {
    spreadBatter();
    hintStep_ = 3;
    showHint(3);  // the stove must be switched on
    return;
  }
  fry();
}

// Raw batter spreads in the pan.
void PanCakeView::spreadBatter() {
  Sprite* raw = frying_.panCake[0];
  raw->setVisible(true);
  raw->setOpacity(255);
  raw->setScale(0);
  raw->runAction(ScaleTo::create(0.1, 1.0f));
}

// The pancake sets, browns, is turned with the spatula and waits to be plated; 5 s in all,
// with the frying sound, and the plate slides in meanwhile.
void PanCakeView::fry() {
  FryingStage& s = frying_;
  TouchDisable(5);
  if (!s.panCake[0]->isVisible()) spreadBatter();
  s.panCake[1]->setVisible(true);
  s.panCake[1]->setOpacity(0);
  s.panCake[1]->runAction(FadeTo::create(0.5, 255));
  s.panCake[2]->setRotation(0);
  s.panCake[2]->setPosition(kPanPoint);
  s.panCake[2]->setVisible(true);
  s.panCake[2]->setOpacity(0);
  s.panCake[2]->runAction(Sequence::create(DelayTime::create(0.5), FadeTo::create(1.5, 255)));
  playTracked("SCV_fry.mp3", true);

  s.spatula->setPosition({925, 361});
  s.spatula->runAction(Sequence::create(
      DelayTime::create(2.5), Show::create(), MoveTo::create(0.25, kSpatulaHome), CallFunc::create([this] { turnThePancake(); }),
      DelayTime::create(1.25), CallFunc::create([this] { toolEntry(frying_.plate, true); }), DelayTime::create(1.0),
      CallFunc::create([this] {
        stopTracked();
        hintStep_ = 4;
        if (pancakesPlated() == 0) showHint(4);  // only the first pancake shows the way
      })));
}

void PanCakeView::turnThePancake() {
  FryingStage& s = frying_;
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
