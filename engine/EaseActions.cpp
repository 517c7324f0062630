#include "engine/EaseActions.h"

#include "engine/Easing.h"

namespace eng {

EaseAction::EaseAction(ActionPtr inner, float (*curve)(float))
    : Action(inner ? inner->duration() : 0), inner_(std::move(inner)), curve_(curve) {}

void EaseAction::start(Node* target) {
  Action::start(target);
  if (inner_) inner_->start(target);
}

void EaseAction::update(float t) {
  if (inner_) inner_->update(t >= 1 ? 1.0f : curve_(t));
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
