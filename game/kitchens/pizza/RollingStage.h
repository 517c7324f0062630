#pragma once
// The pizza kitchen's rolling stage: the pin rolls the dough out (five pictures, each wider
// than the one before, crossfaded by rolling inside the rolling area), then the ring cutter
// cuts the round base and the next button shows.
#include <array>

#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class PizzaView;

namespace pizza {

class RollingStage : public KitchenStage<PizzaView> {
 public:
  // Where the pin must roll (x, y, width, height); every move inside it crossfades by 5.
  static constexpr eng::Rect kRollArea{523, 182, 250, 125};

  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* board = nullptr;
    std::array<eng::Sprite*, 6> dough{};  // a lump (1), rolled wider (2 to 5), the cut base (6)
    eng::Sprite* pin = nullptr;
    eng::Sprite* ring = nullptr;
    int rollingIn = 0;  // the dough picture being rolled in (2 to 5); 0 once rolled out
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }
  eng::Sprite* doughPicture(int i) const { return view_.dough[static_cast<size_t>(i - 1)]; }  // 1..6

  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;

 private:
  void pointPinToDough();
  void rollingDone();
  void ringEnter();
  void cutTheBase();

  View view_;
  eng::Vec2 home_;  // where the pin flies back to
};

}  // namespace pizza
