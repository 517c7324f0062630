#pragma once
// The pizza kitchen (level 2): dough, rolling, cutting, frying, sauce, toppings, serving.
//
// CountPizzaView names the stage; the stage table (PizzaView.cpp) gives each stage its code.
// Stages 1 to 5 each get a freshly built kitchen layer; stage 6 builds the objects of stages 6
// and 7 at once and baking moves the counter to 7 in the same layer. The next button ends a
// stage: 2 -> 3 and 5 -> 6 pass through the loading screen, the other steps fade for 0.5 s.
//
// Conventions every stage follows: a touch event is ignored while the background runs an action
// (the busy lock, see KitchenFrame); an object accepts a tap or the start of a drag only at
// opacity 255 (kReady) and drops to 254 (kUsed) once used; a dragged object carries tag 1; the
// invisible drag probe (dummy()) detects drops by box intersection; a drag that ends anywhere
// else flies home with the hint shown again.
#include <vector>

#include "engine/Animation.h"
#include "game/KitchenFrame.h"
#include "game/ToolFlow.h"

namespace eng {
class ParticleSystem;
}

class PizzaView : public KitchenFrame {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<PizzaView>(); }
  PizzaView();

  static constexpr uint8_t kReady = 255;
  static constexpr uint8_t kUsed = 254;
  static constexpr int kDragTag = ToolFlow::kDragTag;
  // Tools travel this far right of their home, at scale 0, before they come in.
  static constexpr float kOffstage = ToolFlow::kOffstage;

  // A tool of the side panel: tapped at its home, it becomes the use picture that follows the
  // finger and pours.
  using Tool = ToolFlow::Tool;

  // --- The tool flow of stages 1 and 4 (see ToolFlow).
  void ToolOpen() { tools_.open(); }
  void ToolEffect() { tools_.ready(); }
  void ShowHint() { tools_.showHint(); }

  const std::vector<Tool>& tools() const { return tools_.tools(); }
  int currentTool() const { return tools_.currentNumber(); }  // 1-based
  // Move events counted by the stirring (stage 1) and rolling and frying stages.
  int progress() const { return progress_; }

  // --- Stage 1: the dough.
  // Where the stirrer's tip must be (x, y, width, height); the probe sits this far below the finger.
  static constexpr eng::Rect kStirArea{547, 270, 275, 100};
  static constexpr float kStirTipBelowFinger = 80;
  // Move events inside the stirring area after the dough is fully shown that finish it.
  static constexpr int kStirEventsToFinish = 150;
  eng::Sprite* mainBowl() const { return mainBowl_; }
  eng::Sprite* bowlItem(int k) const { return bowlItems_[static_cast<size_t>(k - 1)]; }  // 1..4
  eng::Sprite* dough() const { return dough_; }
  eng::ParticleSystem* flourParticles() const { return flourParticles_; }
  eng::ParticleSystem* waterParticles() const { return waterParticles_; }
  eng::ParticleSystem* saltParticles() const { return saltParticles_; }

 private:
  // --- Shared by every stage (PizzaView.cpp).
  static bool isReady(const eng::Node* node);
  void celebrate(eng::Vec2 at);

  // --- Stage 1 (PizzaView_Dough.cpp).
  void buildDough();
  void doughBegan(eng::Vec2 point);
  void doughMoved(eng::Vec2 point);
  void doughEnded(eng::Vec2 point);
  void pour(int k, eng::Vec2 dropAt);
  void pourStep(int k);
  void stir(eng::Vec2 point);
  void stirringDone();

  // Kitchen state (later stages add theirs).
  ToolFlow tools_{*this};
  int progress_ = 0;

  // Stage 1 objects.
  eng::Sprite* mainBowl_ = nullptr;
  std::vector<eng::Sprite*> bowlItems_;
  eng::Sprite* dough_ = nullptr;
  eng::AnimationPtr doughMix_;
  eng::ParticleSystem* flourParticles_ = nullptr;
  eng::ParticleSystem* waterParticles_ = nullptr;
  eng::ParticleSystem* saltParticles_ = nullptr;
};
