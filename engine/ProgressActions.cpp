/*
 * Moves a ProgressTimer's percentage in a straight line between two clamped values as the action's
 * time fraction runs to 1. ProgressTo reuses this and differs only in where the line begins.
 */
#include "engine/ProgressActions.h"

#include <algorithm>
#include <cmath>

#include "engine/ProgressTimer.h"

namespace eng {
namespace {
// Not-a-number becomes 0, which std::clamp alone would let through; an infinity goes to the end on
// its side.
float clampPercent(float p) { return std::isfinite(p) ? std::clamp(p, 0.0f, 100.0f) : (p > 0 ? 100.0f : 0.0f); }
}  // namespace

std::unique_ptr<ProgressFromTo> ProgressFromTo::create(double duration, float fromPercent, float toPercent) {
  return std::make_unique<ProgressFromTo>(duration, fromPercent, toPercent);
}

ProgressFromTo::ProgressFromTo(double duration, float fromPercent, float toPercent)
    : Action(std::isfinite(duration) ? duration : 0), from_(clampPercent(fromPercent)), to_(clampPercent(toPercent)) {}

void ProgressFromTo::start(Node* target) { Action::start(target); }

void ProgressFromTo::update(float t) {
  auto* bar = dynamic_cast<ProgressTimer*>(target_);
  if (!bar) return;
  // The end returns to_ itself, so rounding in the interpolation cannot leave the bar short.
  bar->setPercentage(t >= 1 ? to_ : from_ + (to_ - from_) * t);
}

std::unique_ptr<ProgressTo> ProgressTo::create(double duration, float percent) {
  return std::make_unique<ProgressTo>(duration, percent);
}

void ProgressTo::start(Node* target) {
  ProgressFromTo::start(target);
  // Replaces the constructor's placeholder 0, so each start picks up from the current percentage.
  if (auto* bar = dynamic_cast<ProgressTimer*>(target)) from_ = bar->percentage();
}

}  // namespace eng
