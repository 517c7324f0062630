/*
 * Plays the part of the window's loop and input: touches and keys are queued on the Director's
 * dispatcher, and step() runs the frames in which they take effect. Gestures such as tap and drag
 * are built from those two pieces, so they advance game time themselves.
 */
#include "platform/headless/HeadlessLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"

namespace eng {
namespace {
void queue(TouchPhase phase, Vec2 design, int finger = 0) { Director::instance().dispatcher().queueTouchAt(phase, design, finger); }
}  // namespace

void HeadlessLoop::step(int frames) {
  auto& d = Director::instance();
  // The end is tested before each frame, so a game that ends midway runs no further frames.
  for (int i = 0; i < frames && !d.hasEnded(); ++i) d.mainLoop(kFrame);
}

void HeadlessLoop::advance(double seconds) {
  // The small subtraction absorbs rounding: a quotient of 6.0000000001 for 0.1 s would otherwise
  // round up to 7 frames instead of 6.
  int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-6));
  step(std::max(frames, 0));
}

void HeadlessLoop::touchDown(Vec2 p, int finger) { queue(TouchPhase::Began, p, finger); }
void HeadlessLoop::touchMove(Vec2 p, int finger) { queue(TouchPhase::Moved, p, finger); }
void HeadlessLoop::touchUp(Vec2 p, int finger) { queue(TouchPhase::Ended, p, finger); }
void HeadlessLoop::touchCancel(Vec2 p, int finger) { queue(TouchPhase::Cancelled, p, finger); }

void HeadlessLoop::tap(Vec2 p) {
  touchDown(p);
  step();
  touchUp(p);
  step();
}

void HeadlessLoop::drag(const std::vector<Vec2>& path, double seconds) {
  if (path.empty()) return;
  touchDown(path.front());
  step();
  // Spread the moves over the time, a few per segment so drop tests see the way between points.
  int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  size_t segments = std::max<size_t>(1, path.size() - 1);
  for (int f = 1; f <= frames; ++f) {
    // With three points over 0.5 s there are 30 frames and 2 segments: frame 15 gives u = 1, the
    // middle point, and frame 30 gives u = 2, where i is held at 1 and t = 1 lands on the last
    // point.
    double u = static_cast<double>(f) / frames * static_cast<double>(segments);
    size_t i = std::min(static_cast<size_t>(u), segments - 1);
    double t = u - static_cast<double>(i);
    // A path of one point counts as one segment; both indices clamp to 0, so the finger stays put.
    Vec2 a = path[std::min(i, path.size() - 1)], b = path[std::min(i + 1, path.size() - 1)];
    touchMove({static_cast<float>(a.x + (b.x - a.x) * t), static_cast<float>(a.y + (b.y - a.y) * t)});
    step();
  }
  touchUp(path.back());
  step();
}

void HeadlessLoop::keyRelease(KeyCode key) { Director::instance().dispatcher().queueKey(key, false); }

}  // namespace eng
