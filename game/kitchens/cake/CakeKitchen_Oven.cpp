// Sub-view 2, oven: the bowl of butter goes in, the door shuts, the oven runs for 5 s and the
// butter melts, the door opens and the bowl comes back out.
#include "engine/Actions.h"
#include "game/kitchens/cake/CakeKitchen.h"
#include "game/EffectHelpers.h"

using namespace eng;

namespace {
// Both doors share this point: the open one hangs down from its top edge, the closed one stands up
// from its bottom edge.
constexpr Vec2 kDoorHinge{886, 206};
// The distance must be below 80: a bowl 50 across and 60 up from its place is about 78 away and
// drops, one 60 and 60 away is about 85 and does not.
constexpr float kBowlReach = 80;  // the bowl drops within this distance of its place
constexpr float kMeltTime = 5;
}  // namespace

// The layers are the oven at z 0, the bowl at z 1 and the doors at z 2, so the bowl stands in
// front of the oven and the closed door covers it.
void CakeKitchen::createView2() {
  Layer* root = makeViewRoot(2);
  OvenStage& o = oven_;
  o.bowl = createSprite(root, "SCV_V1ButterBowl0.png", kOvenBowlHome - Vec2{slideOffset_, 0}, 1, 1, 1);
  o.bowlFront = addAtCentre(o.bowl, "SCV_V1ButterBowl1.png", 1);
  o.bowlButter = addAtCentre(o.bowl, "SCV_V1ButterBowl2.png", 0);
  o.meltedButter = addAtCentre(o.bowl, "SCV_V1ButterBowlMelt.png", 0);
  o.meltedButter->setVisible(false);

  o.oven = createSprite(root, "SCV_V2Oven.png", {916, 297}, 1, 1, 0);
  o.ovenSwitch = createSprite(o.oven, "SCV_V2Oven_Off.png", {282, 120}, 1, 1, 0);
  o.light = createSprite(o.oven, "SCV_V2OvenLight_Green.png", {282, 71}, 1, 1, 0);
  o.light->setVisible(false);
  o.openDoor = createSprite(root, "SCV_V2OvenDoor_Open.png", kDoorHinge, 1, 1, 2);
  o.openDoor->setAnchorPoint({0.5f, 1});
  o.closedDoor = createSprite(root, "SCV_V2OvenDoor_Close.png", kDoorHinge, 1, 1, 2);
  o.closedDoor->setAnchorPoint({0.5f, 0});
  o.closedDoor->setVisible(false);

  openWith({{o.bowl, false}});
}

// The offsets move the blink from the hinge, where both doors are anchored, onto the door's face:
// 40 down for the open door, 60 up for the closed one.
void CakeKitchen::hintOven(int task) {
  const OvenStage& o = oven_;
  switch (task) {
    case 1: return oneWayMove(worldOf(o.bowl), worldOf(o.oven));
    case 2: return blink(worldOf(o.openDoor) + Vec2{0, -40});
    case 3: return blink(worldOf(o.ovenSwitch));
    case 4: return blink(worldOf(o.closedDoor) + Vec2{0, 60});
    case 5: return oneWayMove(worldOf(o.bowl), root_->convertToWorldSpace(kOvenBowlHome));
    default: return;
  }
}

void CakeKitchen::pickOven(Vec2 point) {
  OvenStage& o = oven_;
  // The bowl is picked twice, at task 1 to go in and at task 5 to come out; the drag mode records
  // which way. dragSource_ is null because the bowl itself moves and nothing was hidden that must
  // show again.
  if (canPick(o.bowl, 1, point) || canPick(o.bowl, 5, point)) {
    hideHint();
    TapSound();
    dragMode_ = hintStep_ == 1 ? 1 : 2;
    dragSource_ = nullptr;
  } else if (canPick(o.openDoor, 2, point)) {
    hideHint();
    TapSound();
    o.openDoor->setVisible(false);
    o.closedDoor->setVisible(true);
    hintStep_ = 3;
    o.closedDoor->runAction(Sequence::create(DelayTime::create(0.2), CallFunc::create([this] { showHint(3); })));
    TouchDisable(0.5);
  } else if (canPick(o.ovenSwitch, 3, point)) {
    hideHint();
    TapSound();
    switchOvenOn();
  } else if (canPick(o.closedDoor, 4, point)) {
    hideHint();
    TapSound();
    o.closedDoor->setVisible(false);
    o.openDoor->setVisible(true);
    hintStep_ = 5;
    o.openDoor->runAction(Sequence::create(DelayTime::create(0.2), CallFunc::create([this] { showHint(5); })));
    TouchDisable(0.5);
  }
}

// The butter melts while the oven runs: the melted picture fades in over the whole 5 s, the
// solid butter fades out over the second half.
void CakeKitchen::switchOvenOn() {
  OvenStage& o = oven_;
  o.ovenSwitch->setPicture("SCV_V2Oven_On.png");
  o.light->setVisible(true);
  // Opacity goes to 0 before the picture is shown, otherwise the melted butter would appear at
  // full strength before its fade.
  o.meltedButter->setOpacity(0);
  o.meltedButter->setVisible(true);
  o.meltedButter->runAction(FadeTo::create(kMeltTime, 255));
  o.bowlButter->runAction(Sequence::create(DelayTime::create(kMeltTime / 2), FadeTo::create(kMeltTime / 2, 0)));
  o.ovenSwitch->runAction(Sequence::create(DelayTime::create(kMeltTime), CallFunc::create([this] {
                                             oven_.ovenSwitch->setPicture("SCV_V2Oven_Off.png");
                                             oven_.light->setVisible(false);
                                             hintStep_ = 4;
                                             showHint(4);
                                           })));
  // The lock outlasts the 5 s run by half a second. hintStep_ remains 3 until the timer ends, so
  // the lock is what keeps the switch from being answered again meanwhile.
  TouchDisable(5.5);
}

void CakeKitchen::dragOven(Vec2 point) {
  OvenStage& o = oven_;
  // The bowl has a different scale inside the oven, so it returns to full size as soon as it is
  // dragged out.
  if (dragMode_ == 2) o.bowl->setScale(1);
  o.bowl->setPosition(inParentOf(o.bowl, point));
  const Vec2 target = dragMode_ == 1 ? kBowlInOven : kOvenBowlHome;
  if (o.bowl->position().distance(target) >= kBowlReach) return;
  o.bowl->setPosition(target);
  particleAt(o.bowl);
  if (dragMode_ == 1) {
    o.bowl->setScale(kBowlInOvenScale);
    dragMode_ = 0;
    hintStep_ = 2;
    showHint(2);
  } else {
    // The open door is a child of the root, not of the oven, and needs its own slide; the switch
    // and the light move along with the oven.
    toolEntry(o.oven, false);
    toolEntry(o.openDoor, false);
    dragMode_ = 0;
    hintStep_ = 6;
    viewComplete();
  }
}

// Anything but mode 1 is taken as the way out, so the bowl returns into the oven and gets back the
// scale that dragOven had reset to 1.
void CakeKitchen::releaseOven(Vec2) {
  OvenStage& o = oven_;
  if (dragMode_ == 1) {
    o.bowl->setPosition(kOvenBowlHome);
  } else {
    o.bowl->setPosition(kBowlInOven);
    o.bowl->setScale(kBowlInOvenScale);
  }
}
