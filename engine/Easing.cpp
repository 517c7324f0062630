/*
 * Computes eased progress from cubic and power formulas, without any state.
 */
#include "engine/Easing.h"

#include <cmath>

namespace eng::easing {

float linear(float t) { return t; }

// Dips below 0 first: backIn(0.5) is about -0.088.
float backIn(float t) {
  const float s = kBackOvershoot;
  return t * t * ((s + 1) * t - s);
}

float backOut(float t) {
  const float s = kBackOvershoot;
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}

float backInOut(float t) {
  const float s = kBackOvershoot * 1.525f;
  t *= 2;
  if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
  t -= 2;
  return (t * t * ((s + 1) * t + s)) / 2 + 1;
}

float exponentialIn(float t) {
  // Without this the power would give about 0.001 at t = 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return std::pow(2.0f, 10 * (t - 1));
}

}  // namespace eng::easing
