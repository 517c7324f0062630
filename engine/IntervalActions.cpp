/*
 * Computes the in-between values of the timed actions. Each start() here runs its base's start()
 * first and then captures the node's current state; update(t) works from those captured values,
 * not from the node's latest ones. Whatever else changes the same property meanwhile is therefore
 * overwritten by the next update.
 */
#include "engine/IntervalActions.h"

#include <cmath>

#include "engine/Node.h"

namespace eng {
namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
}

std::unique_ptr<MoveTo> MoveTo::create(double d, Vec2 to) { return std::make_unique<MoveTo>(d, to); }
void MoveTo::start(Node* target) {
  Action::start(target);
  from_ = target->position();
}
void MoveTo::update(float t) {
  // At the end to_ is set as given, since a + (b - a) can miss b by a rounding step.
  target_->setPosition(t >= 1 ? to_ : Vec2{lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)});
}

std::unique_ptr<MoveBy> MoveBy::create(double d, Vec2 delta) { return std::make_unique<MoveBy>(d, delta); }
void MoveBy::start(Node* target) {
  Action::start(target);
  from_ = target->position();
}
void MoveBy::update(float t) { target_->setPosition(from_ + delta_ * t); }

std::unique_ptr<JumpBy> JumpBy::create(double d, Vec2 delta, float height, int jumps) {
  return std::make_unique<JumpBy>(d, delta, height, jumps);
}
void JumpBy::start(Node* target) {
  Action::start(target);
  from_ = target->position();
}
void JumpBy::update(float t) {
  // frac is the place within the current hop, and 4 * frac * (1 - frac) peaks at 1. With 2 jumps
  // of height 100, t = 0.25 gives frac 0.5 and the full 100; t = 0.5 is back on the ground.
  float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  if (t >= 1) frac = 0;
  float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
  target_->setPosition(from_ + Vec2{delta_.x * t, y});
}

std::unique_ptr<JumpTo> JumpTo::create(double d, Vec2 to, float height, int jumps) {
  return std::make_unique<JumpTo>(d, to, height, jumps);
}
void JumpTo::start(Node* target) {
  JumpBy::start(target);
  // Needs the from_ that the base start() has just captured.
  delta_ = to_ - from_;
}

std::unique_ptr<ScaleTo> ScaleTo::create(double d, float s) { return std::make_unique<ScaleTo>(d, s, s); }
std::unique_ptr<ScaleTo> ScaleTo::create(double d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy); }
void ScaleTo::start(Node* target) {
  Action::start(target);
  fromX_ = target->scaleX();
  fromY_ = target->scaleY();
}
void ScaleTo::update(float t) {
  if (t >= 1) return target_->setScale(toX_, toY_);
  target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
}

std::unique_ptr<ScaleBy> ScaleBy::create(double d, float f) { return std::make_unique<ScaleBy>(d, f, f); }
void ScaleBy::start(Node* target) {
  // The base fills fromX_ and fromY_ first: a scale of 2 with factor 1.5 then gets the goal 3.
  ScaleTo::start(target);
  toX_ = fromX_ * factorX_;
  toY_ = fromY_ * factorY_;
}

std::unique_ptr<RotateTo> RotateTo::create(double d, float deg) { return std::make_unique<RotateTo>(d, deg); }
void RotateTo::start(Node* target) {
  Action::start(target);
  from_ = std::fmod(target->rotation(), 360.0f);
  // The short way, for any target (a huge or non-finite one must not loop).
  diff_ = std::remainder(to_ - from_, 360.0f);
  // An infinite goal makes remainder() return NaN; with diff_ at 0 the node keeps its starting
  // angle.
  if (!std::isfinite(diff_) || !std::isfinite(from_)) diff_ = 0;
}
void RotateTo::update(float t) { target_->setRotation(from_ + diff_ * t); }

std::unique_ptr<RotateBy> RotateBy::create(double d, float deg) { return std::make_unique<RotateBy>(d, deg); }
void RotateBy::start(Node* target) {
  Action::start(target);
  from_ = target->rotation();
}
void RotateBy::update(float t) { target_->setRotation(from_ + by_ * t); }

std::unique_ptr<FadeTo> FadeTo::create(double d, uint8_t o) { return std::make_unique<FadeTo>(d, o); }
void FadeTo::start(Node* target) {
  Action::start(target);
  from_ = target->opacity();
}
void FadeTo::update(float t) {
  // Capping t keeps the value in a byte: from 0 to 255, t = 1.2 would give 306, which wraps to 50.
  target_->setOpacity(static_cast<uint8_t>(std::lround(lerp(from_, to_, t >= 1 ? 1 : t))));
}

std::unique_ptr<TintTo> TintTo::create(double d, uint8_t r, uint8_t g, uint8_t b) {
  return std::make_unique<TintTo>(d, Color3B{r, g, b});
}
void TintTo::start(Node* target) {
  Action::start(target);
  from_ = target->color();
}
void TintTo::update(float t) {
  auto ch = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(lerp(a, b, t >= 1 ? 1 : t))); };
  target_->setColor({ch(from_.r, to_.r), ch(from_.g, to_.g), ch(from_.b, to_.b)});
}

std::unique_ptr<DelayTime> DelayTime::create(double d) { return std::make_unique<DelayTime>(d); }

}  // namespace eng
