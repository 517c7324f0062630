#include "engine/InstantActions.h"

#include "engine/Node.h"

namespace eng {

void Show::update(float) { target_->setVisible(true); }
void Hide::update(float) { target_->setVisible(false); }
void Place::update(float) { target_->setPosition(at_); }
void CallFunc::update(float) {
  // Copy first: the call-back may destroy this action (by stopping it).
  auto fn = fn_;
  if (fn) fn();
}

}  // namespace eng
