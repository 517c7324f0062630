#pragma once
// The pizza kitchen's frying stage: oil and salt are poured into the pan from the side panel
// (the kitchen's tool flow), the four bowls of cut vegetables are tipped in one after the
// other, then the spoon stirs them inside the frying area until they are fried and the next
// button shows. The kitchen's progress() counts the stirring moves.
#include <array>

#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class PizzaView;
namespace eng {
class ParticleSystem;
}

namespace pizza {

class FryingStage : public KitchenStage<PizzaView> {
 public:
  // Where the spoon's tip must stir (x, y, width, height).
  static constexpr eng::Rect kFryArea{175, 247, 280, 120};
  static constexpr float kSpoonTipOffset = 50;  // the probe sits this far left of and below the finger
  static constexpr int kFryEventsToFinish = 150;

  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* pan = nullptr;
    eng::Sprite* oil = nullptr;
    eng::Sprite* salt = nullptr;
    std::array<eng::Sprite*, 4> panItems{};
    eng::Sprite* mix = nullptr;
    eng::Sprite* spoon = nullptr;
    std::array<eng::Sprite*, 4> bowls{};
    std::array<eng::Sprite*, 4> bowlContents{};
    eng::ParticleSystem* saltParticles = nullptr;
    eng::AnimationPtr mixAnimation;
    int currentBowl = 1;
    eng::Vec2 home;
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }
  eng::Sprite* fryingBowl() const;  // the current bowl

  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;

 private:
  void pointToPan(eng::Node* from);
  void fryPour(int k, eng::Vec2 dropAt);
  void S4_BowlEnter();
  void tipBowl(eng::Vec2 dropAt);
  void nextBowl();
  void stirPan(eng::Vec2 point);
  void panStirred();

  View view_;
};

}  // namespace pizza
