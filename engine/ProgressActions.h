#pragma once
// Actions that fill a progress indicator: to a percentage from wherever it stands, or from one
// percentage to another. They reach their target exactly at their end. On a node that is not a
// ProgressTimer they do nothing.
#include <memory>

#include "engine/Action.h"

namespace eng {

class ProgressFromTo : public Action {
 public:
  // Percentages are clamped to 0..100.
  static std::unique_ptr<ProgressFromTo> create(double duration, float fromPercent, float toPercent);
  ProgressFromTo(double duration, float fromPercent, float toPercent);
  void start(Node* target) override;
  void update(float t) override;

 protected:
  float from_, to_;
};

class ProgressTo : public ProgressFromTo {
 public:
  static std::unique_ptr<ProgressTo> create(double duration, float percent);
  ProgressTo(double duration, float percent) : ProgressFromTo(duration, 0, percent) {}
  // Starts from the indicator's percentage at the moment the action starts.
  void start(Node* target) override;
};

}  // namespace eng
