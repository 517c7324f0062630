#pragma once
// The in-between screen on the way to every kitchen: a bar that fills in 5 s, a percentage
// that counts up and a bouncing title; then it routes by RedirectView (0 the level select,
// 1 to 5 the kitchens). Touches and keys are taken and ignored: it cannot be left early.
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace eng {
class Label;
class ProgressTimer;
}  // namespace eng

class LoadingScreen : public eng::Layer {
 public:
  // Stores the target in RedirectView and builds the screen.
  static eng::ScenePtr createScene(int target);
  // The scene of the screen a target code names (unknown codes lead to the level select).
  static eng::ScenePtr sceneForTarget(int target);

  bool init() override;
  void update(float dt) override;
  // Routes by RedirectView; runs once, when the bar is full.
  void redirectToScreen(int ignored);

  eng::ProgressTimer* progressBar() const { return bar_; }
  eng::Label* percentLabel() const { return label_; }

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* barFrame_ = nullptr;
  eng::ProgressTimer* bar_ = nullptr;
  eng::Label* label_ = nullptr;
  eng::Sprite* text_ = nullptr;
  eng::Sprite* title_ = nullptr;
  eng::Vec2 touchPoint;
  bool routed_ = false;
};
