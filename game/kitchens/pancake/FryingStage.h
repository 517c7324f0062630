#pragma once
// The pancake kitchen's frying stage: the pan is oiled with the brush (task 1), then four
// pancakes are fried one after another and stacked on the plate: a ladle of batter into the pan
// (task 2), the stove switched on for the first (task 3; it stays on, so the second to fourth
// ladles fry at once), the done pancake onto the plate (task 4). While a pancake fries the
// plate slides in; it leaves again a second after each plating but the last.
#include "engine/Sprite.h"
#include "game/kitchens/cake/CakeStage.h"
#include "game/kitchens/cake/PanOiling.h"

namespace eng {
class ParticleSystem;
}

namespace pancake {

class FryingStage : public cake::CakeStage {
 public:
  // The stage's fixed places; a tool waits off screen at its home + (800, 0).
  static constexpr eng::Vec2 kPanPoint{710, 304};
  static constexpr eng::Vec2 kOilBowlHome{1135, 252}, kBatterBowlHome{1135, 252};
  static constexpr eng::Vec2 kLadleHome{1211, 356}, kPlateHome{1145, 247};
  static constexpr eng::Vec2 kSpatulaHome{875, 331};
  static constexpr int kPancakes = 4;

  // What the stage shows, for tests and the autoplay; dragging is 1 the brush, 2 the ladle,
  // 3 a done pancake.
  struct View : cake::Progress {
    eng::Sprite *oilBowl = nullptr, *oilBowlFront = nullptr, *brush = nullptr;
    eng::Sprite *batterBowl = nullptr, *batterBowlFront = nullptr, *batter = nullptr;
    eng::Sprite *ladle = nullptr, *ladleBatter = nullptr;
    eng::Sprite *stove = nullptr, *knob = nullptr, *pan = nullptr, *panFront = nullptr, *oil = nullptr;
    eng::ParticleSystem* bubbles = nullptr;
    eng::Sprite* panCake[4] = {};  // raw batter, setting, first side done, turned and done
    eng::Sprite* spatula = nullptr;
    eng::Sprite* plate = nullptr;
    eng::Sprite* platePancakes[kPancakes] = {};  // the stack, bottom first
    // How many pancakes are on the plate.
    int plated() const;
  };

  using CakeStage::CakeStage;
  const View& view() const { return view_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void hint(int task) override;

 private:
  cake::Progress& state() override { return view_; }
  void drag(eng::Vec2 point) override;
  // Let go away from the pan, the ladle goes back beside the bowl still holding its batter.
  void release(eng::Vec2 point) override;
  void panOiled();
  void plateThePancake();
  // After a ladle of batter was poured or the stove switched on: the first ladle only spreads
  // raw batter and asks for the stove; every other call fries.
  void batterInPan();
  void spreadBatter();
  void fry();
  void turnThePancake();

  View view_;
  cake::PanOiling oiling_;
};

}  // namespace pancake
