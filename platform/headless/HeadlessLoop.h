#pragma once
// Drives the engine without a window: fixed 1/60 s frames and input at design points.
// Tests, the script runner and the autoplay all step the game through this.
#include <vector>

#include "engine/Geometry.h"
#include "engine/Input.h"

namespace eng {

class HeadlessLoop {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // Runs n frames of 1/60 s.
  void step(int frames = 1);
  // Runs whole frames until at least `seconds` of game time have passed.
  void advance(double seconds);

  // Input at a design point (y up), delivered at the start of the next frame; `finger` tells
  // the touches of several fingers apart.
  void touchDown(Vec2 design, int finger = 0);
  void touchMove(Vec2 design, int finger = 0);
  void touchUp(Vec2 design, int finger = 0);
  void touchCancel(Vec2 design, int finger = 0);
  // Down, one frame, up, one frame.
  void tap(Vec2 design);
  // Down at the first point, moves along the path spread over `seconds`, up at the last point.
  void drag(const std::vector<Vec2>& path, double seconds = 0.5);
  void keyRelease(KeyCode key);
  void back() { keyRelease(KeyCode::Back); }
};

}  // namespace eng
