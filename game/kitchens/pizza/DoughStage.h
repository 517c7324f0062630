#pragma once
// The pizza kitchen's dough stage: flour, oil, water and salt are poured into the bowl one after
// the other from the side panel (the kitchen's tool flow), then the stirrer stirs the dough
// inside the stirring area until it is smooth and the next button shows. The kitchen's
// progress() counts the stirring moves.
#include <vector>

#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class PizzaView;
namespace eng {
class ParticleSystem;
}

namespace pizza {

class DoughStage : public KitchenStage<PizzaView> {
 public:
  // Where the stirrer's tip must be (x, y, width, height); the probe sits this far below the finger.
  static constexpr eng::Rect kStirArea{547, 270, 275, 100};
  static constexpr float kStirTipBelowFinger = 80;
  // Move events inside the stirring area after the dough is fully shown that finish it.
  static constexpr int kStirEventsToFinish = 150;

  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* mainBowl = nullptr;
    std::vector<eng::Sprite*> bowlItems;  // what was poured in, 1..4
    eng::Sprite* dough = nullptr;
    eng::ParticleSystem* flourParticles = nullptr;
    eng::ParticleSystem* waterParticles = nullptr;
    eng::ParticleSystem* saltParticles = nullptr;
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }
  eng::Sprite* bowlItem(int k) const { return view_.bowlItems[static_cast<size_t>(k - 1)]; }  // 1..4

  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;

 private:
  void pour(int k, eng::Vec2 dropAt);
  void pourStep(int k);
  void stir(eng::Vec2 point);
  void stirringDone();

  View view_;
  eng::AnimationPtr doughMix_;
};

}  // namespace pizza
