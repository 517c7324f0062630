#pragma once
// The cake kitchens' oven stage: the bowl of butter goes into the oven (task 1), the door shuts
// (2), the oven runs for 5 s while the butter melts (3), the door opens (4) and the bowl comes
// back out (5).
#include "engine/Sprite.h"
#include "game/kitchens/cake/CakeStage.h"

namespace cake {

class OvenStage : public CakeStage {
 public:
  static constexpr eng::Vec2 kBowlHome{358, 259}, kBowlInOven{883, 308};
  static constexpr float kBowlInOvenScale = 0.6f;

  // What the stage shows, for tests and the autoplay; dragging is 1 the bowl into the oven,
  // 2 the bowl back out.
  struct View : Progress {
    eng::Sprite *bowl = nullptr, *bowlFront = nullptr, *bowlButter = nullptr, *meltedButter = nullptr;
    eng::Sprite *oven = nullptr, *ovenSwitch = nullptr, *light = nullptr, *openDoor = nullptr, *closedDoor = nullptr;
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
  void switchOvenOn();

  View view_;
};

}  // namespace cake
