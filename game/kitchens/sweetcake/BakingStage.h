#pragma once
// The sweet cake kitchen's baking stage: the pan is oiled with the brush (task 1), then three
// layers are baked one after another, each in a colour chosen from the batter panel (task 2),
// baked with the stove's knob (task 3) and put on the plate (task 4). The colours are stored
// for the decorating stage.
#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/kitchens/cake/CakeStage.h"
#include "game/kitchens/cake/PanOiling.h"

namespace eng {
class ParticleSystem;
}

namespace sweetcake {

class BakingStage : public cake::CakeStage {
 public:
  static constexpr eng::Vec2 kPlateAt{266, 240}, kBatterPanelHome{700, 618};

  // What the stage shows, for tests and the autoplay; dragging is 1 the brush, 2 a baked layer.
  struct View : cake::Progress {
    eng::Sprite *oilBowl = nullptr, *oilBowlFront = nullptr, *brush = nullptr;
    eng::Sprite *stove = nullptr, *knob = nullptr, *light = nullptr;
    eng::Sprite *pan = nullptr, *panFront = nullptr, *oil = nullptr;
    eng::ParticleSystem* bubbles = nullptr;
    eng::Sprite* panCake[3] = {};      // raw, baking, baked
    eng::Sprite* plateLayers[3] = {};  // layers 1 to 3 on the plate
    eng::Sprite *plate = nullptr, *batterPanel = nullptr;
    eng::ScrollView* scroll = nullptr;
    eng::Button* thumbs[6] = {};  // the batter panel's thumbs; thumb i gives colour i
    int colour = 0;               // the colour of the layer in the pan
  };

  using CakeStage::CakeStage;
  const View& view() const { return view_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void hint(int task) override;

 private:
  cake::Progress& state() override { return view_; }
  void drag(eng::Vec2 point) override;
  // A batter thumb (the sender's tag is the colour).
  void colourTapped(eng::Button* sender, eng::TouchEventKind type);
  void bake();

  View view_;
  cake::PanOiling oiling_;
};

}  // namespace sweetcake
