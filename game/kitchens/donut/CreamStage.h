#pragma once
// The donut kitchen's cream filling stage: two spoonfuls of the fruit cream go into the piping
// cone in its glass, the cone is closed, the nozzle ring fitted, the cone lifted out, and a tap
// pipes cream onto each of the two donuts the plate brings in; then the next button shows.
// Hints: 1 from the bowl to the glass, 2 a tap on the glass, 3 from the ring to the cone, 4 and
// 5 a tap on the first and the second donut.
#include <array>

#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class DonutView;
namespace eng {
class ParticleSystem;
}

namespace donut {

class CreamStage : public KitchenStage<DonutView> {
 public:
  // The cream's colour for fruit f (1..5), as the emitters show it.
  static eng::Color3B creamColour(int fruit);

  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* fruitBowl = nullptr;
    eng::Sprite* spoon = nullptr;
    eng::Sprite* spoonCream = nullptr;
    eng::Sprite* glass = nullptr;
    eng::Sprite* glassFront = nullptr;
    eng::Sprite* coneBack = nullptr;
    eng::Sprite* coneCream = nullptr;
    eng::Sprite* coneFront = nullptr;
    eng::Sprite* coneTop = nullptr;
    eng::Sprite* coneRing = nullptr;
    eng::Sprite* ringThumb = nullptr;
    eng::Sprite* plate = nullptr;
    std::array<eng::Sprite*, 2> donutCreams{};
    eng::ParticleSystem* pourParticles = nullptr;
    eng::ParticleSystem* pipeParticles = nullptr;
    bool spoonHeld = false;
    bool ringHeld = false;
    int spoonfuls = 0;  // in the cone so far (2 fill it)
    int creamed = 0;    // donuts piped so far (of 2)
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;
  void hint(int kind) override;

 private:
  void spoonIntoCone();
  void fitRing();
  void liftCone();
  void pipeCream();

  View view_;
};

}  // namespace donut
