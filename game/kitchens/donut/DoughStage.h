#pragma once
// The donut kitchen's dough stage: the rolling pin flattens the dough, the cutter cuts three
// rings (always ring 1, then 2, then 3, wherever it touches the dough), and the three rings are
// carried onto the tray; then the next button shows. Hints: 1 from the pin to the dough, 2 from
// the cutter to the dough, 3 from a ring still to carry to the tray.
#include <array>

#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class DonutView;

namespace donut {

class DoughStage : public KitchenStage<DonutView> {
 public:
  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* doughSheet = nullptr;
    eng::Sprite* rollingPin = nullptr;
    eng::Sprite* ringCutter = nullptr;
    std::array<eng::Sprite*, 3> ringCuts{};
    std::array<eng::Sprite*, 3> ringFronts{};  // a cut ring is taken by its front, shown or not
    eng::Sprite* tray = nullptr;
    std::array<eng::Sprite*, 3> trayDonuts{};
    eng::Sprite* carriedDonut = nullptr;
    bool pinHeld = false;
    bool cutterHeld = false;
    bool ringCarrying = false;
    int pickedDonut = 1;  // the ring last taken (1..3)
    // The step under way counts its moves: rolling moves, then rings cut, then rings on the
    // tray; 0 again whenever a step ends.
    int moves = 0;
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;
  void hint(int kind) override;

 private:
  void roll();
  void cutRing();
  void carryRing(eng::Vec2 point);

  View view_;
};

}  // namespace donut
