#include "engine/Timer.h"

#include "engine/Action.h"
#include "engine/Node.h"

namespace eng {
namespace {
// A timer far behind (a long frame) catches up at most this many runs in one frame.
constexpr int kMaxRunsPerStep = 16;
}

Timer::Timer(std::function<void(float)> fn, std::string key, double interval, unsigned repeat, double delay)
    : fn_(std::move(fn)),
      key_(std::move(key)),
      interval_(interval < 0 ? 0 : interval),
      repeat_(repeat),
      delay_(delay < 0 ? 0 : delay),
      waitingForDelay_(delay > 0) {}

bool Timer::step(double dt) {
  if (done_ || cancelled_) return true;
  elapsed_ += dt;
  for (int n = 0; n < kMaxRunsPerStep; ++n) {
    double due = waitingForDelay_ ? delay_ : interval_;
    if (elapsed_ + kTimeEpsilon < due) return false;
    double passed = (due > 0) ? due : elapsed_;
    elapsed_ -= passed;
    if (elapsed_ < 0) elapsed_ = 0;
    waitingForDelay_ = false;
    fn_(static_cast<float>(passed));
    if (cancelled_) return true;
    if (repeat_ != Node::kRepeatForever && runs_++ >= repeat_) {
      done_ = true;
      return true;
    }
    if (interval_ <= 0) return false;  // every frame: once per frame
  }
  return false;
}

}  // namespace eng
