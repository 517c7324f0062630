/*
 * Plays an inner action with its progress bent by a curve. A simple inner action is not stepped:
 * this wrapper keeps the time and passes bent progress to its update(). A composite is stepped
 * directly instead, and the wrapper finishes when it does.
 */
#include "engine/EaseActions.h"

#include "engine/Easing.h"
#include "engine/Log.h"

namespace eng {

EaseAction::EaseAction(ActionPtr inner, float (*curve)(float))
    : Action(inner ? inner->duration() : 0), inner_(std::move(inner)), curve_(curve) {
  if (inner_ && inner_->isComposite())
    Log::errorOnce("ease-composite", "an easing curve around a sequence, spawn or repeat runs it unbent");
}

void EaseAction::start(Node* target) {
  Action::start(target);
  if (inner_) inner_->start(target);
}

void EaseAction::update(float t) {
  // The end is passed as exactly 1, so rounding in the curve cannot leave the target slightly off
  // its final state.
  if (inner_) inner_->update(t >= 1 ? 1.0f : curve_(t));
}

double EaseAction::advance(double dt) {
  // A composite inner action runs on its own time, unbent, rather than not at all.
  if (inner_ && inner_->isComposite()) {
    // Time the composite did not use goes back to the caller, so a surrounding sequence loses
    // none.
    double left = inner_->step(dt);
    if (inner_->isDone()) finish();
    return inner_->isDone() ? left : 0;
  }
  return Action::advance(dt);
}

Action* EaseAction::runningLeaf() {
  if (inner_ && inner_->isComposite()) return isDone() ? nullptr : inner_->runningLeaf();
  return Action::runningLeaf();
}

void EaseAction::stop() {
  if (inner_) inner_->stop();
}

std::unique_ptr<EaseAction> EaseBackIn::create(ActionPtr a) { return std::make_unique<EaseAction>(std::move(a), easing::backIn); }
std::unique_ptr<EaseAction> EaseBackOut::create(ActionPtr a) { return std::make_unique<EaseAction>(std::move(a), easing::backOut); }
std::unique_ptr<EaseAction> EaseBackInOut::create(ActionPtr a) { return std::make_unique<EaseAction>(std::move(a), easing::backInOut); }
std::unique_ptr<EaseAction> EaseExponentialIn::create(ActionPtr a) {
  return std::make_unique<EaseAction>(std::move(a), easing::exponentialIn);
}

}  // namespace eng
