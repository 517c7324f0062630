// The pizza kitchen's toppings stage, second half (ToppingsStage.h): the oven comes in, the
// pizza slides in on its peel, the door is closed and the oven button bakes it for 5 s;
// pressing the button again takes the baked pizza out and moves the kitchen on to serving in
// the same layer.
#include "game/kitchens/pizza/ToppingsStage.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/pizza/PizzaView.h"

using namespace eng;

namespace pizza {

namespace {
// Leads the player through baking, one ready target at a time. OvenEnter readies the peel,
// dropping the pizza in the opening readies the door, closing the door readies the button, and the
// end of the bake readies the button again. Being ready means opacity kReady, and each handler
// sets its own target back to kUsed. A drag in progress is marked by the tag on the peel, though
// it is the base that moves. The baked flag tells the two button presses apart, and the second one
// switches the kitchen to stage 7.
constexpr Vec2 kOvenStart{1997, 286};
constexpr Vec2 kInTheOven{965, 301};
constexpr Vec2 kUnderTheDoor{953, 138};
constexpr Vec2 kByTheButton{1175, 300};
constexpr float kBakeSeconds = 5;
void playDoorSound() { Audio::instance().playEffect("p10_door_open.mp3"); }
}  // namespace

// The oven has order 0 and the door order 2, both children of the kitchen, so the pizza can lie
// between them at order 1. That is why oven and door must always be moved by the same amount.
void ToppingsStage::buildOven() {
  Oven& o = oven_;
  o.oven = createSprite(&kitchen(), "PV_S7_Ovn.png", kOvenStart, 1, 1, 0);
  o.button = createSprite(o.oven, "PV_S7_OvnBtn_1.png", {508, 215}, 1, 1, 0);
  o.button->setOpacity(PizzaView::kUsed);
  o.light = createSprite(o.oven, "PV_S7_OvnLight_1.png", {504, 283}, 1, 1, 0);
  o.door = createSprite(&kitchen(), "PV_S7_OvnDoor_1.png", kOvenStart, 1, 1, 2);
  o.door->setOpacity(PizzaView::kUsed);
  Size door = o.door->contentSize();
  o.glow = createSprite(o.door, "PV_S7_OvnHitLight.png", {door.width / 2, door.height / 2}, 1, 1, -1);
  // Invisible until pressOvenButton starts its pulse.
  o.glow->setOpacity(0);
}

void ToppingsStage::pointPeelToOven() {
  kitchen().hideHint();
  // Positions are read at the moment of the call, so call this once the peel and oven have stopped
  // moving.
  kitchen().hint()->OneWayMove(view_.peel->position(), oven_.oven->position(), 0, 0.0f, 1.0f, Hand_Indication::kForever);
}

void ToppingsStage::OvenEnter() {
  Oven& o = oven_;
  PizzaView::playToolEntry();
  // Peel and base are siblings; both shift 300 left in step to make room for the oven.
  view_.peel->runAction(MoveBy::create(0.5, {-300, 0}));
  view_.base->runAction(MoveBy::create(0.5, {-300, 0}));
  o.oven->runAction(MoveBy::create(0.5, {-PizzaView::kOffstage, 0}));
  Sprite* door = o.door;
  Sprite* peel = view_.peel;
  // All four moves last 0.5 s, so the door's callback stands for the end of them all. Only then
  // does the peel become ready.
  door->runAction(Sequence::create(MoveBy::create(0.5, {-PizzaView::kOffstage, 0}), CallFunc::create([this, door, peel] {
                                     playDoorSound();
                                     door->setPicture("PV_S7_OvnDoor_2.png");
                                     pointPeelToOven();
                                     peel->setOpacity(PizzaView::kReady);
                                     kitchen().stageArrived();  // the oven is in: touches answer again
                                   })));
}

// --- Touches of the oven's part of stage 6.

void ToppingsStage::ovenBegan(Vec2 point) {
  View& t = view_;
  Oven& o = oven_;
  if (PizzaView::isReady(t.peel) && kitchen().touches(t.peel, point)) {
    TapSound();
    kitchen().hideHint();
    t.peel->setTag(PizzaView::kDragTag);
    // Above the door's order 2, so the pizza isn't covered while it is dragged.
    t.base->setLocalZOrder(10);
    // ovenEnded sends the pizza back here if it is let go outside the opening.
    t.home = t.base->position();
  } else if (PizzaView::isReady(o.door) && kitchen().touches(o.door, point)) {
    closeDoor();
  } else if (o.button->opacity() == PizzaView::kReady &&
             (kitchen().touches(o.button, point) || PizzaView::kOvenButton.containsPoint(point))) {
    pressOvenButton();
  }
}

void ToppingsStage::ovenMoved(Vec2 point) {
  View& t = view_;
  if (t.peel->tag() != PizzaView::kDragTag) return;
  // The pizza slides off the peel; the peel stays.
  t.base->setPosition(point);
  // The dummy is put under the finger before probeIn is asked about the opening, so the answer
  // belongs to this touch point.
  kitchen().dummy()->setPosition(point);
  if (!kitchen().probeIn(PizzaView::kOvenOpening)) return;
  // Clearing the tag ends the drag while the finger is still down: further moves are ignored, and
  // ovenEnded won't send the pizza home.
  t.peel->setTag(0);
  t.peel->setOpacity(PizzaView::kUsed);
  Sprite* base = t.base;
  Sprite* door = oven_.door;
  // Half size for the inside of the oven; the serving stage scales it back to 1.
  base->runAction(Sequence::create(Spawn::create(MoveTo::create(0.5, kInTheOven), ScaleTo::create(0.5, 0.5f)),
                                   CallFunc::create([this, base, door] {
                                     // Dropped to order 1 only on arrival, so the pizza passes in
                                     // front of the door and ends up behind it.
                                     base->setLocalZOrder(1);
                                     door->setOpacity(PizzaView::kReady);
                                     kitchen().hint()->TapEffect(kUnderTheDoor, 0.0f, 1.0f, Hand_Indication::kForever, 0);
                                   })));
}

// Returns true only if a drag was under way, which tells ToppingsStage::ended to stop there.
bool ToppingsStage::ovenEnded(Vec2) {
  View& t = view_;
  if (t.peel->tag() != PizzaView::kDragTag) return false;
  t.peel->setTag(0);
  Audio::instance().playEffect("Panel Exit.mp3");
  // Longer than the 0.5 s flight, so a new grab can't record a halfway point as home.
  kitchen().lockTouches(0.6f);
  t.base->runAction(Sequence::create(MoveTo::create(0.5, t.home), CallFunc::create([this] { pointPeelToOven(); })));
  return true;
}

void ToppingsStage::closeDoor() {
  Oven& o = oven_;
  TapSound();
  kitchen().hideHint();
  o.door->setOpacity(PizzaView::kUsed);
  playDoorSound();
  o.door->setPicture("PV_S7_OvnDoor_1.png");
  kitchen().hint()->TapEffect(kByTheButton, 0.0f, 1.0f, Hand_Indication::kForever, 0);
  // Ready only now, so the bake can't start with the door open.
  o.button->setOpacity(PizzaView::kReady);
}

// The first press starts the bake, the second takes the pizza out.
void ToppingsStage::pressOvenButton() {
  Oven& o = oven_;
  TapSound();
  kitchen().hideHint();
  // Blocks presses during the bake; the timer below makes the button ready again.
  o.button->setOpacity(PizzaView::kUsed);
  if (!o.baked) {
    o.button->setPicture("PV_S7_OvnBtn_2.png");
    o.light->setPicture("PV_S7_OvnLight_2.png");
    Audio::instance().playEffect("Ovan.mp3", true);
    // Pulses between 150 and 255 in a 1 s cycle until the second press stops it.
    o.glow->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.5, 255), FadeTo::create(0.5, 150))));
    // The bake is the busy lock: nothing answers for these 5 s.
    Sprite* button = o.button;
    // Sets baked before the button is ready, so the next press takes the path that ends the bake.
    kitchen().background()->runAction(Sequence::create(DelayTime::create(kBakeSeconds), CallFunc::create([this, button] {
                                               oven_.baked = true;
                                               kitchen().hint()->TapEffect(kByTheButton, 0.0f, 1.0f, Hand_Indication::kForever, 0);
                                               button->setOpacity(PizzaView::kReady);
                                             })));
    return;
  }
  Audio::instance().stopAllEffects();
  // The smoke is a child of the base, so it follows the pizza to the serving place.
  view_.smoke->resetSystem();
  o.button->setPicture("PV_S7_OvnBtn_1.png");
  o.door->setPicture("PV_S7_OvnDoor_2.png");
  o.light->setPicture("PV_S7_OvnLight_1.png");
  o.glow->stopAllActions();
  o.glow->setVisible(false);
  kitchen().hint()->Particle(view_.base->position(), 0.0f, false);
  // The stage changes before the button shows, so that the next press belongs to serving.
  kitchen().moveToStage(7);  // serving, in this same layer
  kitchen().showNextButton();
}

}  // namespace pizza
