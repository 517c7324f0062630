#pragma once
// Turns the wall-clock time between two frames into the game's step. An ordinary gap is used as
// it is, so the game keeps pace with the clock on a slow machine; a long one (a dragged window,
// a debugger stop, a sleeping laptop) counts as a single frame, so the game never jumps ahead.
namespace eng::sdl {

class FrameClock {
 public:
  // Gaps longer than this are pauses, not slow frames.
  static constexpr double kLongestStep = 0.1;

  explicit FrameClock(double interval = 1.0 / 60) : interval_(interval) {}
  void setInterval(double seconds) {
    if (seconds > 0) interval_ = seconds;
  }
  double interval() const { return interval_; }

  double step(double elapsedSeconds) const {
    if (!(elapsedSeconds > 0)) return 0;  // also not-a-number
    return elapsedSeconds > kLongestStep ? interval_ : elapsedSeconds;
  }

 private:
  double interval_;
};

}  // namespace eng::sdl
