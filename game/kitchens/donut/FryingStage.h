#pragma once
// The donut kitchen's frying stage: the three raw rings go from the tray into the basket, the
// basket goes down into the oil, the stove is switched on until the arrow has run, switched off
// (the basket rises), and the three fried donuts go back onto the tray; then the next button
// shows. Hints: 1 from the tray to the basket, 2 a tap on the basket, 3 a tap on the stove's
// button, 4 from the basket to the tray.
#include <array>

#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class DonutView;
namespace eng {
class ParticleSystem;
}

namespace donut {

class FryingStage : public KitchenStage<DonutView> {
 public:
  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* basket = nullptr;
    std::array<eng::Sprite*, 3> basketDonuts{};  // a place that has its donut carries tag 1
    eng::Sprite* stoveButton = nullptr;
    eng::Sprite* stoveLight = nullptr;
    eng::Sprite* tray = nullptr;
    std::array<eng::Sprite*, 3> trayDonuts{};
    eng::Sprite* carriedDonut = nullptr;
    eng::ParticleSystem* fryParticles = nullptr;
    std::array<eng::Sprite*, 3> progress{};  // back, front, arrow
    bool carryingRaw = false;    // a raw ring on its way to the basket
    bool carryingFried = false;  // a fried donut on its way to the tray
    bool fried = false;          // the basket has risen: the donuts can be taken out
    int pickedDonut = 1;         // the donut last taken (1..3)
    int moves = 0;               // donuts carried in the step under way; 0 again when it ends
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;
  void hint(int kind) override;

 private:
  void stoveOn();
  void stoveOff();

  View view_;
};

}  // namespace donut
