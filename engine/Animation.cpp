/*
 * Maps an action's progress to a frame number and sets that picture on a sprite. start() notes the
 * sprite's picture, update() picks the frame, show() touches the sprite only when the frame
 * changes, and stop() puts the noted picture back if restoring is on.
 */
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"

namespace eng {

std::shared_ptr<Animation> Animation::create(std::vector<std::string> pictures, float delayPerUnit) {
  return std::make_shared<Animation>(std::move(pictures), delayPerUnit);
}

Animation::Animation(std::vector<std::string> pictures, float delayPerUnit) : pictures_(std::move(pictures)) {
  setDelayPerUnit(delayPerUnit);
}

void Animation::setDelayPerUnit(float seconds) {
  // Infinity also becomes 0, so duration() stays finite.
  delay_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

std::unique_ptr<Animate> Animate::create(const std::shared_ptr<Animation>& animation) {
  static const Animation kEmpty({}, 0);
  return std::make_unique<Animate>(animation ? *animation : kEmpty);
}

Animate::Animate(const Animation& animation)
    : Action(animation.duration()), pictures_(animation.pictures()), restore_(animation.restoreOriginalFrame()) {}

void Animate::start(Node* target) {
  Action::start(target);
  // No frame is -1, so a restarted action sets its first picture again.
  current_ = -1;
  auto* sprite = dynamic_cast<Sprite*>(target);
  original_ = sprite ? sprite->picture() : "";
}

void Animate::update(float t) {
  if (pictures_.empty()) return;
  if (t >= 1) {
    show(static_cast<int>(pictures_.size()) - 1);
    if (restore_) stop();
    return;
  }
  // The small slack keeps a frame boundary that falls exactly on a frame step on time.
  const double n = static_cast<double>(pictures_.size());
  // With 3 frames, t = 0.5 gives 1.5, so frame 1; t = 0.33333 gives 0.99999, which the slack lifts
  // to frame 1.
  double index = std::floor(std::max(0.0, static_cast<double>(t)) * n + 1e-4);
  show(static_cast<int>(std::min(index, n - 1)));
}

void Animate::show(int frame) {
  if (frame == current_) return;
  current_ = frame;
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setPicture(pictures_[static_cast<size_t>(frame)]);
}

void Animate::stop() {
  if (!restore_ || !target_) return;
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
    // If no frame was shown yet, the sprite's picture is left alone.
    if (sprite->picture() != original_ && current_ >= 0) sprite->setPicture(original_);
  }
}

}  // namespace eng
