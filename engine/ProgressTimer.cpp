/*
 * Keeps a percentage, midpoint and change rate, and works out from them which part of the sprite's
 * picture a bar shows. The setters clamp their input, so visibleRect can rely on fractions within
 * 0..1. The node takes its size from the sprite when the sprite is set.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
}  // namespace

std::shared_ptr<ProgressTimer> ProgressTimer::create(std::shared_ptr<Sprite> sprite) {
  auto p = std::make_shared<ProgressTimer>();
  p->setSprite(std::move(sprite));
  return p;
}

std::shared_ptr<ProgressTimer> ProgressTimer::create(const std::string& picture) {
  return create(Sprite::create(picture));
}

ProgressTimer::ProgressTimer() : Node(NodeKind::ProgressTimer) { setAnchorPoint({0.5f, 0.5f}); }

void ProgressTimer::setSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  setContentSize(sprite_ ? sprite_->contentSize() : Size{});
}

const std::string& ProgressTimer::picture() const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::string kNone;
  return sprite_ ? sprite_->picture() : kNone;
}

void ProgressTimer::setPercentage(float percent) {
  if (std::isnan(percent)) return;
  percentage_ = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(Vec2 m) { midpoint_ = {clamp01(m.x), clamp01(m.y)}; }

void ProgressTimer::setBarChangeRate(Vec2 rate) { changeRate_ = {clamp01(rate.x), clamp01(rate.y)}; }

Rect ProgressTimer::visibleRect() const {
  Size s = contentSize();
  if (type_ != Type::Bar) return {0, 0, s.width, s.height};
  // Each axis shows a span of (1 - rate) + rate * alpha around the midpoint, pushed back
  // inside the picture where it would stick out.
  float alpha = percentage_ / 100;
  // With mid 0, rate 1 and 30 percent, half is 0.15: the span -0.15..0.15 shifts to 0..0.3. Rate 0
  // gives half 0.5, which ends as 0..1 for any midpoint.
  auto axis = [alpha](float mid, float rate, float& lo, float& hi) {
    float half = ((1 - rate) + alpha * rate) / 2;
    lo = mid - half;
    hi = mid + half;
    if (lo < 0) {
      hi -= lo;
      lo = 0;
    }
    if (hi > 1) {
      lo -= hi - 1;
      hi = 1;
    }
    // The span is at most 1 wide, so only rounding in the shift above can take lo below 0.
    lo = std::max(lo, 0.0f);
  };
  float x0, x1, y0, y1;
  axis(midpoint_.x, changeRate_.x, x0, x1);
  axis(midpoint_.y, changeRate_.y, y0, y1);
  return {x0 * s.width, y0 * s.height, (x1 - x0) * s.width, (y1 - y0) * s.height};
}

}  // namespace eng
