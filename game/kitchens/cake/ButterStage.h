#pragma once
// The cake kitchens' butter stage: the butter goes from the plate onto the board (task 1), the
// knife cuts it into four pieces (task 2), and the pieces go into the bowl (task 3).
#include "engine/Sprite.h"
#include "game/kitchens/cake/CakeStage.h"

namespace cake {

class ButterStage : public CakeStage {
 public:
  // The stage's fixed places.
  static constexpr eng::Vec2 kPlateHome{296, 230}, kKnifeHome{1002, 252}, kBoardButterAt{790, 273};
  static constexpr eng::Vec2 kBowlHome{287, 264};

  // What the stage shows, for tests and the autoplay; dragging is 1 the butter from the plate,
  // 2 the knife, 3 the cut butter.
  struct View : Progress {
    eng::Sprite *board = nullptr, *plate = nullptr, *plateButter = nullptr, *knife = nullptr;
    eng::Sprite *boardButter = nullptr, *cuttingKnife = nullptr;
    eng::Sprite* pieces[4] = {};
    eng::Sprite *bowl = nullptr, *bowlFront = nullptr, *bowlButter = nullptr;
  };

  using CakeStage::CakeStage;
  const View& view() const { return view_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void hint(int task) override;

 private:
  Progress& state() override { return view_; }
  void drag(eng::Vec2 point) override;
  void release(eng::Vec2 point) override;
  void cutButter();

  View view_;
};

}  // namespace cake
