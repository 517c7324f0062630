/*
 * Walks a kitchen's tools through their states, one current tool at a time. open() slides the tool
 * in and ready() makes it pickable; pick() and drag() then tie its use picture to the finger. A
 * touch that lifts goes to startUse() on a hit, or to release() or snapBack() on a miss. finish()
 * moves the current number on, and nearly every other method checks that number and the tool's
 * state before acting.
 */
#include "game/kitchen/ToolFlow.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchen/KitchenFrame.h"

using namespace eng;

void ToolFlow::addFromPanel(std::initializer_list<Look> looks, float waitingScale) {
  for (const Look& look : looks) {
    // A home x of 900 starts the picture at 1900, and open() later slides it back to 900.
    Sprite* panel = createSprite(&kitchen_, look.panel, {look.home.x + kOffstage, look.home.y}, waitingScale,
                                 waitingScale, 1);
    panel->setOpacity(KitchenFrame::kUsed);
    Sprite* use = createSprite(&kitchen_, look.use, KitchenFrame::kParked, 1, 1, 25);
    add({.panel = panel, .use = use, .home = look.home});
  }
}

// The returned reference holds only until the next add, which may move the vector's storage.
ToolFlow::Tool& ToolFlow::add(const Tool& tool) {
  tools_.push_back(tool);
  return tools_.back();
}

ToolFlow::Tool* ToolFlow::current() {
  if (current_ < 1 || current_ > static_cast<int>(tools_.size())) return nullptr;
  return &tools_[static_cast<size_t>(current_ - 1)];
}

// A number outside the list reads as Done, so canPick and isHeld turn it down before they index
// the vector.
ToolFlow::State ToolFlow::state(int number) const {
  if (number < 1 || number > static_cast<int>(tools_.size())) return State::Done;
  return tools_[static_cast<size_t>(number - 1)].state;
}

void ToolFlow::setHintTarget(Node* target, unsigned repeats) {
  hintTarget_ = target;
  hintRepeats_ = repeats;
}

void ToolFlow::open() {
  Tool* t = current();
  if (!t) return;
  t->state = State::Waiting;
  Audio::instance().playEffect("Panel Entry.mp3");
  // ready() looks the current tool up again when the slide ends, so the current number has to stay
  // put until then.
  t->panel->runAction(
      Sequence::create(EaseBackOut::create(MoveTo::create(0.5, t->home)), CallFunc::create([this] { ready(); })));
}

void ToolFlow::ready() {
  Tool* t = current();
  if (!t) return;
  t->panel->setScale(1);
  t->panel->setOpacity(KitchenFrame::kReady);
  t->state = State::Ready;
  showHint();
}

// Opacity is left alone: pick() still refuses the tool unless its panel is at 255.
void ToolFlow::readyInPlace() {
  if (Tool* t = current()) t->state = State::Ready;
}

void ToolFlow::showHint() {
  kitchen_.hideHint();
  Tool* t = current();
  if (t && hintTarget_) kitchen_.hint()->OneWayMove(t->panel->position(), hintTarget_->position(), 0, 0.0f, 1.0f, hintRepeats_);
}

bool ToolFlow::canPick(int number, Vec2 point, bool anyOpacity) const {
  if (number != current_ || state(number) != State::Ready) return false;
  const Sprite* panel = tools_[static_cast<size_t>(number - 1)].panel;
  if (!panel->isVisible() || panel->isRunningAction()) return false;
  if (!anyOpacity && panel->opacity() != KitchenFrame::kReady) return false;
  return kitchen_.touches(panel, point);
}

bool ToolFlow::pick(Vec2 point) {
  if (!canPick(current_, point)) return false;
  Tool* t = current();
  TapSound();
  kitchen_.hideHint();
  // A tool that is its own use picture stays in sight: it is what follows the finger.
  if (t->heldPart)
    t->heldPart->setVisible(false);
  else if (t->use != t->panel)
    t->panel->setVisible(false);
  t->use->setPosition(point);
  t->use->setTag(kDragTag);
  t->state = State::Held;
  return true;
}

void ToolFlow::hold(int number) {
  if (number == current_ && current()) current()->state = State::Held;
}

// Both the state and the drag tag count. hold() sets only the state, so a kitchen that uses it
// must tag the use picture itself before drag(), release() or snapBack() will act.
bool ToolFlow::isHeld() const {
  const State s = state(current_);
  if (s != State::Held) return false;
  const Tool& t = tools_[static_cast<size_t>(current_ - 1)];
  return t.use && t.use->tag() == kDragTag;
}

bool ToolFlow::drag(Vec2 point) {
  if (!isHeld()) return false;
  current()->use->setPosition(point);
  if (Sprite* probe = kitchen_.dummy()) probe->setPosition(point);
  return true;
}

bool ToolFlow::probeTouches(const Rect& box) const {
  const Sprite* probe = kitchen_.dummy();
  return probe && probe->boundingBox().intersectsRect(box);
}

void ToolFlow::startUse() {
  Tool* t = current();
  if (!t) return;
  t->use->setTag(0);
  t->panel->setOpacity(KitchenFrame::kUsed);
  t->state = State::InUse;
}

void ToolFlow::release() {
  if (!isHeld()) return;
  Tool* t = current();
  t->state = State::Waiting;  // not to be picked while it flies back
  Sprite* use = t->use;
  Node* shown = t->heldPart ? t->heldPart : t->panel;
  // Remembered for the call-back, which runs after the flight: if another tool is current by then,
  // this one's state is left as it is.
  const int number = current_;
  kitchen_.failedDrop(use, t->home, [this, use, shown, number] {
    shown->setVisible(true);
    if (number == current_) tool(number).state = State::Ready;
    showHint();
    // Parked only after the flight, and only when separate; a panel that is its own use picture
    // has to stay at home.
    if (use != tool(number).panel) KitchenFrame::park(use);
  });
}

void ToolFlow::snapBack() {
  if (!isHeld()) return;
  Tool* t = current();
  t->use->setTag(0);
  if (t->use != t->panel) KitchenFrame::park(t->use);
  (t->heldPart ? t->heldPart : t->panel)->setVisible(true);
  // Matters when the panel itself was dragged: it still stands where the finger left it.
  t->panel->setPosition(t->home);
  t->state = State::Ready;
}

// Leaving is neither InUse nor Held, so a second call returns false, as does a call for a tool
// still waiting or ready.
bool ToolFlow::beginExit() {
  Tool* t = current();
  if (!t || (t->state != State::InUse && t->state != State::Held)) return false;
  t->state = State::Leaving;
  return true;
}

// Calling finish(2) twice: the first call moves the current number to 3, the second finds 2 is not
// 3 and changes nothing.
bool ToolFlow::finish(int number) {
  if (number != current_ || !current()) return false;
  finish();
  return true;
}

// After the last of three tools the number becomes 4, current() gives null and open() does
// nothing, so next() simply ends the sequence.
void ToolFlow::finish() {
  if (Tool* t = current()) t->state = State::Done;
  ++current_;
}

void ToolFlow::next() {
  finish();
  open();
}
