#pragma once
// Easing curves: pure functions of the progress t in 0..1, with f(0) = 0 and f(1) = 1.

namespace eng::easing {

constexpr float kBackOvershoot = 1.70158f;

float linear(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float exponentialIn(float t);

}  // namespace eng::easing
