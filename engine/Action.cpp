#include "engine/Action.h"

namespace eng {

void Action::start(Node* target) {
  target_ = target;
  elapsed_ = 0;
  done_ = false;
}

double Action::advance(double dt) {
  if (duration_ <= 0) {
    // Instant: takes effect when reached and passes all of dt on.
    update(1.0f);
    finish();
    return dt;
  }
  elapsed_ += dt;
  if (elapsed_ + kTimeEpsilon >= duration_) {
    double left = elapsed_ - duration_;
    elapsed_ = duration_;
    update(1.0f);
    finish();
    return left > 0 ? left : 0;
  }
  update(static_cast<float>(elapsed_ / duration_));
  return 0;
}

}  // namespace eng
