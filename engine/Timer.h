#pragma once
// A call scheduled on a node: once after a delay, or every interval (0 = every frame) with a
// count of further runs and a first delay.
#include <functional>
#include <string>

namespace eng {

class Timer {
 public:
  Timer(std::function<void(float)> fn, std::string key, double interval, unsigned repeat, double delay);

  // Advances by dt and fires as often as due; returns true once the timer has run out.
  bool step(double dt);
  const std::string& key() const { return key_; }
  void cancel() { cancelled_ = true; }
  // The action phase it was scheduled in (0: outside one); it first runs in a later frame.
  unsigned phase = 0;

 private:
  std::function<void(float)> fn_;
  std::string key_;
  double interval_;
  unsigned repeat_;
  double delay_;
  double elapsed_ = 0;
  unsigned runs_ = 0;
  bool waitingForDelay_;
  bool done_ = false;
  bool cancelled_ = false;
};

}  // namespace eng
