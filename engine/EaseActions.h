#pragma once
// Wrappers that bend the progress of an action with an easing curve.
#include "engine/Action.h"

namespace eng {

class EaseAction : public Action {
 public:
  EaseAction(ActionPtr inner, float (*curve)(float));
  void start(Node* target) override;
  void update(float t) override;
  void stop() override;
  // Itself, bending the progress it is told; a composite inside runs unbent on its own time.
  Action* runningLeaf() override;

 protected:
  double advance(double dt) override;

 private:
  ActionPtr inner_;
  float (*curve_)(float);
};

struct EaseBackIn { static std::unique_ptr<EaseAction> create(ActionPtr inner); };
struct EaseBackOut { static std::unique_ptr<EaseAction> create(ActionPtr inner); };
struct EaseBackInOut { static std::unique_ptr<EaseAction> create(ActionPtr inner); };
struct EaseExponentialIn { static std::unique_ptr<EaseAction> create(ActionPtr inner); };

}  // namespace eng
