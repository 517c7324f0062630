#pragma once
// The pizza kitchen's sauce stage: the base comes in on its peel, a first tap fills the spoon
// from the sauce bowl, then the spoon spreads the sauce over the base inside the spreading area
// and the next button shows.
#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class PizzaView;

namespace pizza {

class SauceStage : public KitchenStage<PizzaView> {
 public:
  // Where the spoon spreads (x, y, width, height).
  static constexpr eng::Rect kSpreadArea{332, 150, 300, 175};

  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* peel = nullptr;
    eng::Sprite* layer = nullptr;  // the sauce on the base
    eng::Sprite* bowl = nullptr;
    eng::Sprite* spoon = nullptr;
    eng::Sprite* onSpoon = nullptr;
    bool filled = false;  // the spoon has been filled
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;

 private:
  void pointSpoonToPeel();
  void sauceSpread();

  View view_;
  eng::Vec2 home_;  // where the spoon flies back to
};

}  // namespace pizza
