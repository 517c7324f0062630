#pragma once
// The sweet cake kitchen (level 1), six sub-views in a fixed order, one fresh kitchen per
// sub-view, chosen by SCV_WhichView: 1 butter, 2 oven, 3 batter (shared with the pancake
// kitchen, see CakeKitchen), 4 colouring the batter in six bowls, 5 baking three coloured
// layers in the pan (their colours are stored), 6 decorating the cake; the finish hands over
// to the completion panel, whose next button leads to the next shopping trip.
#include <functional>

#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "game/kitchens/cake/CakeKitchen.h"

namespace eng {
class ParticleSystem;
}

class SweetCakeView : public CakeKitchen {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<SweetCakeView>(); }
  SweetCakeView();

  struct SmallBowl {
    eng::Sprite *bowl, *front, *spoon, *batter, *drop, *colouredBatter;
  };
  struct ColouringStage {
    eng::Sprite *bigBowl, *bigBowlFront, *bigBowlBatter, *stream, *colourPanel;
    SmallBowl bowls[6];
    eng::Vec2 bowlPourPoints[6];  // where the big bowl pours into bowl i
    eng::Vec2 bottlePoints[6];    // where the colour bottle drips into bowl i
    eng::ScrollView* scroll;
  };
  struct BakingStage {
    eng::Sprite *oilBowl, *oilBowlFront, *brush, *stove, *knob, *light;
    eng::Sprite *pan, *panFront, *oil;
    eng::ParticleSystem* bubbles;
    eng::Sprite* panCake[3];     // raw, baking, baked
    eng::Sprite* plateLayers[3];  // layers 1 to 3 on the plate
    eng::Sprite *plate, *batterPanel;
    eng::ScrollView* scroll;
  };
  // The decorated cake: the three baked layers on the plate (the panels are CakeKitchen's).
  struct CakeOnPlate {
    eng::Sprite *tableCloth, *cakePlate, *cakeServer;
    eng::Sprite* cakeLayers[3];
  };

  static constexpr eng::Vec2 kBigBowlHome{945, 271}, kColourPanelHome{1247, 403};
  static constexpr eng::Vec2 kPlateAt{266, 240}, kBatterPanelHome{700, 618};

  const ColouringStage& colouringStage() const { return colouring_; }
  const BakingStage& bakingStage() const { return baking_; }
  const CakeOnPlate& cakeOnPlate() const { return cake_; }
  eng::Button* colourThumb(int colour) const { return colourThumbs_[colour]; }
  int cakeColour() const { return cakeColour_; }

  // The colour panels' thumbs (the sender's tag is the colour).
  void TouchEvent_V4PanelThumb(eng::Button* sender, eng::TouchEventKind type);
  void TouchEvent_V5PanelThumb(eng::Button* sender, eng::TouchEventKind type);

 private:
  void createView4();
  void createView5();
  void createView6();

  void pickColouring(eng::Vec2 point);
  void dragColouring(eng::Vec2 point);
  void releaseColouring(eng::Vec2 point);
  void shareOutTick();
  void stir(int bowl);
  void hintColouring(int task);

  void pickBaking(eng::Vec2 point);
  void dragBaking(eng::Vec2 point);
  void bake();
  void hintBaking(int task);

  ColouringStage colouring_{};
  BakingStage baking_{};
  CakeOnPlate cake_{};
  eng::Button* colourThumbs_[6] = {};
  std::shared_ptr<eng::Animation> shareOutStream_;
  int cakeColour_ = 0;
};
