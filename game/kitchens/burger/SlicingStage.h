#pragma once
// The burger kitchen's slicing stage: the baked bun lies on a plate and the bread knife slides
// in from the right; the child pulls it sideways through the bun, the top half lifts and the
// next button shows. The knife stays where the finger lets go and can be taken again.
#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class BurgerViewNew;

namespace burger {

class SlicingStage : public KitchenStage<BurgerViewNew> {
 public:
  static constexpr float kKnifeMaxX = 962;     // the bread knife never goes further right
  static constexpr float kSlicedBelowX = 440;  // the finger past this slices the bun

  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* bunBottom = nullptr;
    eng::Sprite* bunTop = nullptr;
    eng::Sprite* knife = nullptr;
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;

 private:
  void bunSliced();

  View view_;
};

}  // namespace burger
