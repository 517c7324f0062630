#pragma once
// The pancake kitchen (level 5), five sub-views in a fixed order, one fresh kitchen per
// sub-view, chosen by PCV_WhichView: 1 butter, 2 oven, 3 batter (shared with the sweet cake
// kitchen, see CakeKitchen), 4 frying four pancakes one after another and stacking them on a
// plate, 5 decorating the stack. Its finish is the end of the game's last level: the
// completion panel's next button leads back to the level list, and level 5 is stored as open.
#include "game/kitchens/cake/CakeKitchen.h"

namespace eng {
class ParticleSystem;
}

class PanCakeView : public CakeKitchen {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<PanCakeView>(); }
  PanCakeView();

  struct FryingStage {
    eng::Sprite *oilBowl, *oilBowlFront, *brush;
    eng::Sprite *batterBowl, *batterBowlFront, *batter;
    eng::Sprite *ladle, *ladleBatter;
    eng::Sprite *stove, *knob, *pan, *panFront, *oil;
    eng::ParticleSystem* bubbles;
    eng::Sprite* panCake[4];  // raw batter, setting, first side done, turned and done
    eng::Sprite* spatula;
    eng::Sprite* plate;
    eng::Sprite* platePancakes[4];  // the stack, bottom first
  };
  // The decorated stack on its plate (the panels are CakeKitchen's).
  struct StackOnPlate {
    eng::Sprite *tableCloth, *plate, *stack;
  };

  // The frying stage's fixed places; a tool waits off screen at its home + (800, 0).
  static constexpr eng::Vec2 kPanPoint{710, 304};
  static constexpr eng::Vec2 kOilBowlHome{1135, 252}, kBatterBowlHome{1135, 252};
  static constexpr eng::Vec2 kLadleHome{1211, 356}, kPlateHome{1145, 247};
  static constexpr eng::Vec2 kSpatulaHome{875, 331};

  const FryingStage& fryingStage() const { return frying_; }
  const StackOnPlate& stackOnPlate() const { return stack_; }
  // How many pancakes are on the plate.
  int pancakesPlated() const;
  // Set by the sub-view's first viewComplete; later calls do nothing.
  bool stageDone() const { return stageDone_; }

  // Ends the sub-view once: the next button (frying), falling stars, hintStep + 1.
  void viewComplete() override;
  // Starts the pancake in the pan after a ladle of batter was poured or the stove switched on:
  // the first ladle only spreads raw batter and asks for the stove; every other call fries.
  void v5CakePanProcess();

 private:
  void createView5();
  void createView6();

  void pickFrying(eng::Vec2 point);
  void dragFrying(eng::Vec2 point);
  void releaseFrying(eng::Vec2 point);
  void hintFrying(int task);
  void brushOil(eng::Sprite* brush);
  void plateThePancake();
  void spreadBatter();
  void fry();
  void turnThePancake();

  FryingStage frying_{};
  StackOnPlate stack_{};
  bool stageDone_ = false;
};
