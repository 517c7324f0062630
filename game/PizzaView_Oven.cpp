// Stage 6 of the pizza kitchen, second half: the oven comes in, the pizza slides in on its peel,
// the door is closed and the oven button bakes it for 5 s; pressing the button again takes the
// baked pizza out of the heat and moves the kitchen on to serving in the same layer.
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/Hand_Indication.h"
#include "game/PizzaView.h"

using namespace eng;

namespace {
constexpr Vec2 kOvenStart{1997, 286};
constexpr Vec2 kInTheOven{965, 301};
constexpr Vec2 kUnderTheDoor{953, 138};
constexpr Vec2 kByTheButton{1175, 300};
constexpr float kBakeSeconds = 5;
void playDoorSound() { Audio::instance().playEffect("p10_door_open.mp3"); }
}  // namespace

// Oven at z 0, door at z 2: the pizza is put at z 1 once inside, so it shows between them. Button
// and light hang on the oven and travel with it; the door is a sibling and needs its own move.
void PizzaView::buildOven() {
  Oven& o = oven_;
  o.oven = createSprite(this, "PV_S7_Ovn.png", kOvenStart, 1, 1, 0);
  o.button = createSprite(o.oven, "PV_S7_OvnBtn_1.png", {508, 215}, 1, 1, 0);
  // Opacity 254 looks solid but fails the ready test, so the button is dead until the door has
  // been closed.
  o.button->setOpacity(kUsed);
  o.light = createSprite(o.oven, "PV_S7_OvnLight_1.png", {504, 283}, 1, 1, 0);
  o.door = createSprite(this, "PV_S7_OvnDoor_1.png", kOvenStart, 1, 1, 2);
  o.door->setOpacity(kUsed);
  Size door = o.door->contentSize();
  o.glow = createSprite(o.door, "PV_S7_OvnHitLight.png", {door.width / 2, door.height / 2}, 1, 1, -1);
  o.glow->setOpacity(0);
}

// Both positions are read at the call, so this has to run after the oven and the peel have come to
// rest.
void PizzaView::pointPeelToOven() {
  hideHint();
  hint()->OneWayMove(toppings_.peel->position(), oven_.oven->position(), 0, 0.0f, 1.0f, kUntilTapped);
}

// All four moves last 0.5 s, so the callback at the end of the door's move finds everything in
// place. The pizza makes room by going from x 680 to 380.
void PizzaView::OvenEnter() {
  Oven& o = oven_;
  playToolEntry();
  toppings_.peel->runAction(MoveBy::create(0.5, {-300, 0}));
  toppings_.base->runAction(MoveBy::create(0.5, {-300, 0}));
  o.oven->runAction(MoveBy::create(0.5, {-kOffstage, 0}));
  Sprite* door = o.door;
  Sprite* peel = toppings_.peel;
  door->runAction(Sequence::create(MoveBy::create(0.5, {-kOffstage, 0}), CallFunc::create([this, door, peel] {
                                     playDoorSound();
                                     door->setPicture("PV_S7_OvnDoor_2.png");
                                     pointPeelToOven();
                                     peel->setOpacity(kReady);
                                     stageArrived();  // the oven is in: touches answer again
                                   })));
}

// --- Touches of the oven's part of stage 6.

void PizzaView::ovenBegan(Vec2 point) {
  // Peel, door and button become ready one after another, which forces the order slide in, close,
  // bake, take out. The tag goes on the peel although the base is what follows the finger.
  Toppings& t = toppings_;
  Oven& o = oven_;
  if (isReady(t.peel) && touches(t.peel, point)) {
    TapSound();
    hideHint();
    t.peel->setTag(kDragTag);
    t.base->setLocalZOrder(10);
    t.home = t.base->position();
  } else if (isReady(o.door) && touches(o.door, point)) {
    closeDoor();
  } else if (o.button->opacity() == kReady && (touches(o.button, point) || kOvenButton.containsPoint(point))) {
    pressOvenButton();
  }
}

void PizzaView::ovenMoved(Vec2 point) {
  Toppings& t = toppings_;
  if (t.peel->tag() != kDragTag) return;
  // The pizza slides off the peel; the peel stays.
  t.base->setPosition(point);
  dummy()->setPosition(point);
  if (!probeIn(kOvenOpening)) return;
  // Clearing the tag here ends the drag, so later move events and ovenEnded leave the sliding
  // pizza alone.
  t.peel->setTag(0);
  t.peel->setOpacity(kUsed);
  Sprite* base = t.base;
  Sprite* door = oven_.door;
  base->runAction(Sequence::create(Spawn::create(MoveTo::create(0.5, kInTheOven), ScaleTo::create(0.5, 0.5f)),
                                   CallFunc::create([this, base, door] {
                                     base->setLocalZOrder(1);
                                     // The door answers only after the slide, so it can't be
                                     // closed before the pizza is inside.
                                     door->setOpacity(kReady);
                                     hint()->TapEffect(kUnderTheDoor, 0.0f, 1.0f, kUntilTapped, 0);
                                   })));
}

// True means this touch ended a drag that missed the oven, and toppingsEnded then skips its list
// test.
bool PizzaView::ovenEnded(Vec2) {
  Toppings& t = toppings_;
  if (t.peel->tag() != kDragTag) return false;
  t.peel->setTag(0);
  Audio::instance().playEffect("Panel Exit.mp3");
  // Longer than the 0.5 s flight, so a new drag can't store a point in mid-air as home.
  lockTouches(0.6f);
  t.base->runAction(Sequence::create(MoveTo::create(0.5, t.home), CallFunc::create([this] { pointPeelToOven(); })));
  return true;
}

void PizzaView::closeDoor() {
  Oven& o = oven_;
  TapSound();
  hideHint();
  o.door->setOpacity(kUsed);
  playDoorSound();
  o.door->setPicture("PV_S7_OvnDoor_1.png");
  hint()->TapEffect(kByTheButton, 0.0f, 1.0f, kUntilTapped, 0);
  o.button->setOpacity(kReady);
}

// Serves both presses: baked is false on the first, which starts the bake, and true on the second,
// which takes the pizza out.
void PizzaView::pressOvenButton() {
  Oven& o = oven_;
  TapSound();
  hideHint();
  o.button->setOpacity(kUsed);
  if (!o.baked) {
    o.button->setPicture("PV_S7_OvnBtn_2.png");
    o.light->setPicture("PV_S7_OvnLight_2.png");
    Audio::instance().playEffect("Ovan.mp3", true);
    o.glow->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.5, 255), FadeTo::create(0.5, 150))));
    // The bake is the busy lock: nothing answers for these 5 s.
    Sprite* button = o.button;
    background()->runAction(Sequence::create(DelayTime::create(kBakeSeconds), CallFunc::create([this, button] {
                                               oven_.baked = true;
                                               hint()->TapEffect(kByTheButton, 0.0f, 1.0f, kUntilTapped, 0);
                                               button->setOpacity(kReady);
                                             })));
    return;
  }
  Audio::instance().stopAllEffects();
  toppings_.smoke->resetSystem();
  o.button->setPicture("PV_S7_OvnBtn_1.png");
  o.door->setPicture("PV_S7_OvnDoor_2.png");
  o.light->setPicture("PV_S7_OvnLight_1.png");
  // The glow goes on pulsing after the 5 s, until this second press.
  o.glow->stopAllActions();
  o.glow->setVisible(false);
  hint()->Particle(toppings_.base->position(), 0.0f, false);
  // From here the next button runs servingNext instead of toppingsNext, and touches go to the
  // serving handlers.
  moveToStage(7);  // serving, in this same layer
  showNextButton();
}
