// The cake kitchens' oven stage (OvenStage.h).
#include "game/kitchens/cake/OvenStage.h"

#include "engine/Actions.h"
#include "game/EffectHelpers.h"
#include "game/kitchens/cake/CakeKitchen.h"

using namespace eng;

namespace cake {
namespace {
// Shared by both door sprites; their opposite anchors make one hang below this point and the other
// rise above it.
constexpr Vec2 kDoorHinge{886, 206};
// Compared with >= in drag, so a bowl exactly 80 away is still being dragged.
constexpr float kBowlReach = 80;  // the bowl drops within this distance of its place
constexpr float kMeltTime = 5;
}  // namespace

// The bowl starts one slide offset left of its home and openWith brings it in. Everything else is
// built in its final place, with the melted butter, the light and the closed door hidden until
// their task.
void OvenStage::build() {
  Layer* root = kitchen().makeViewRoot();
  View& o = view_;
  o.bowl = createSprite(root, "SCV_V1ButterBowl0.png", kBowlHome - Vec2{CakeKitchen::kSlideOffset, 0}, 1, 1, 1);
  // The front at z 1 covers both butter pictures at z 0, so solid and melted butter can cross-fade
  // inside the bowl.
  o.bowlFront = CakeKitchen::addAtCentre(o.bowl, "SCV_V1ButterBowl1.png", 1);
  o.bowlButter = CakeKitchen::addAtCentre(o.bowl, "SCV_V1ButterBowl2.png", 0);
  o.meltedButter = CakeKitchen::addAtCentre(o.bowl, "SCV_V1ButterBowlMelt.png", 0);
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

// Steps 1 to 5 each have a hint; step 6, set when the bowl is back, has none. Task 5 points to the
// home constant because the bowl is in the oven by then.
void OvenStage::hint(int task) {
  const View& o = view_;
  CakeKitchen& k = kitchen();
  auto worldOf = CakeKitchen::worldOf;
  switch (task) {
    case 1: return k.oneWayMove(worldOf(o.bowl), worldOf(o.oven));
    case 2: return k.blink(worldOf(o.openDoor) + Vec2{0, -40});
    case 3: return k.blink(worldOf(o.ovenSwitch));
    case 4: return k.blink(worldOf(o.closedDoor) + Vec2{0, 60});
    case 5: return k.oneWayMove(worldOf(o.bowl), k.root()->convertToWorldSpace(kBowlHome));
    default: return;
  }
}

// The branches exclude one another through the step that canPick compares, so overlapping sprites
// cause no confusion: with the bowl in the oven at step 2, a touch on it can only count for the
// open door.
void OvenStage::began(Vec2 point) {
  View& o = view_;
  CakeKitchen& k = kitchen();
  if (canPick(o.bowl, 1, point) || canPick(o.bowl, 5, point)) {
    pickUp(step() == 1 ? 1 : 2, nullptr);
  } else if (canPick(o.openDoor, 2, point)) {
    answer();
    o.openDoor->setVisible(false);
    o.closedDoor->setVisible(true);
    // The step changes at once while its hint waits 0.2 s; the 0.5 s lock covers that wait, so the
    // switch cannot be picked before its hint is shown.
    setStep(3);
    o.closedDoor->runAction(Sequence::create(DelayTime::create(0.2), CallFunc::create([this] { kitchen().showHint(3); })));
    k.lockTouches(0.5);
  } else if (canPick(o.ovenSwitch, 3, point)) {
    answer();
    switchOvenOn();
  } else if (canPick(o.closedDoor, 4, point)) {
    answer();
    o.closedDoor->setVisible(false);
    o.openDoor->setVisible(true);
    setStep(5);
    o.openDoor->runAction(Sequence::create(DelayTime::create(0.2), CallFunc::create([this] { kitchen().showHint(5); })));
    k.lockTouches(0.5);
  }
}

// The butter melts while the oven runs: the melted picture fades in over the whole 5 s, the
// solid butter fades out over the second half.
void OvenStage::switchOvenOn() {
  View& o = view_;
  o.ovenSwitch->setPicture("SCV_V2Oven_On.png");
  o.light->setVisible(true);
  o.meltedButter->setOpacity(0);
  o.meltedButter->setVisible(true);
  o.meltedButter->runAction(FadeTo::create(kMeltTime, 255));
  // At 3.75 s, for example, the melted picture is at about 191 of 255 and the solid one is halfway
  // out, so the bowl never looks empty.
  o.bowlButter->runAction(Sequence::create(DelayTime::create(kMeltTime / 2), FadeTo::create(kMeltTime / 2, 0)));
  o.ovenSwitch->runAction(Sequence::create(DelayTime::create(kMeltTime), CallFunc::create([this] {
                                             view_.ovenSwitch->setPicture("SCV_V2Oven_Off.png");
                                             view_.light->setVisible(false);
                                             setStep(4);
                                             kitchen().showHint(4);
                                           })));
  kitchen().lockTouches(5.5);
}

// CakeStage::moved calls this only while dragging is not 0, and began sets just 1 or 2, so the
// else branches mean the way out.
void OvenStage::drag(Vec2 point) {
  View& o = view_;
  CakeKitchen& k = kitchen();
  if (o.dragging == 2) o.bowl->setScale(1);
  o.bowl->setPosition(k.inParentOf(o.bowl, point));
  const Vec2 target = o.dragging == 1 ? kBowlInOven : kBowlHome;
  if (o.bowl->position().distance(target) >= kBowlReach) return;
  o.bowl->setPosition(target);
  k.particleAt(o.bowl);
  if (o.dragging == 1) {
    o.bowl->setScale(kBowlInOvenScale);
    // The drag is stopped here, not at the lift, so that CakeStage::ended finds 0 and does not
    // call release, which would take the bowl out of the oven again.
    stopDrag();
    setStep(2);
    k.showHint(2);
  } else {
    k.toolEntry(o.oven, false);
    k.toolEntry(o.openDoor, false);
    stopDrag();
    // No canPick call in began asks for step 6, so the finished stage answers no more touches.
    setStep(6);
    complete();
  }
}

// Relies on dragging still holding its value, which CakeStage::ended clears only afterwards. The
// scale is set again because drag enlarges or shrinks the bowl to 1 on the way out.
void OvenStage::release(Vec2) {
  View& o = view_;
  if (o.dragging == 1) {
    o.bowl->setPosition(kBowlHome);
  } else {
    o.bowl->setPosition(kBowlInOven);
    o.bowl->setScale(kBowlInOvenScale);
  }
}

}  // namespace cake
