#pragma once
// Frame animations: a list of pictures shown one after another, each for the same delay, played
// on a Sprite by the Animate action. The last frame stays when it ends unless
// restoreOriginalFrame is set, in which case the picture the sprite had when it started returns.
#include <memory>
#include <string>
#include <vector>

#include "engine/Action.h"

namespace eng {

class Animation {
 public:
  // A delay that is negative or not a number counts as 0 (all frames at once: the last stays).
  static std::shared_ptr<Animation> create(std::vector<std::string> pictures, float delayPerUnit);
  Animation(std::vector<std::string> pictures, float delayPerUnit);

  void addFrame(const std::string& picture) { pictures_.push_back(picture); }
  const std::vector<std::string>& pictures() const { return pictures_; }
  size_t frameCount() const { return pictures_.size(); }
  // Read when an Animate is made from the animation: change it before playing.
  void setDelayPerUnit(float seconds);
  float delayPerUnit() const { return delay_; }
  void setRestoreOriginalFrame(bool on) { restore_ = on; }
  bool restoreOriginalFrame() const { return restore_; }
  // Frames times delay.
  double duration() const { return static_cast<double>(delay_) * static_cast<double>(pictures_.size()); }

 private:
  std::vector<std::string> pictures_;
  float delay_ = 0;
  bool restore_ = false;
};

using AnimationPtr = std::shared_ptr<Animation>;

// Plays an animation once per start: frame i shows from i * delay on. The frames and the delay
// are copied when the action is made. An empty animation takes no time and changes nothing; on a
// node that is not a Sprite the action only takes its time.
class Animate : public Action {
 public:
  static std::unique_ptr<Animate> create(const std::shared_ptr<Animation>& animation);
  explicit Animate(const Animation& animation);
  void start(Node* target) override;
  void update(float t) override;
  void stop() override;

  // The frame shown last (-1 before the first).
  int currentFrame() const { return current_; }

 private:
  void show(int frame);

  std::vector<std::string> pictures_;
  bool restore_;
  std::string original_;
  int current_ = -1;
};

}  // namespace eng
