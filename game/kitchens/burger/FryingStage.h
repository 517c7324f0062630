#pragma once
// The burger kitchen's frying stage: the oil comes in from the side panel and is poured into
// the pan; the patty panel slides in and the child chooses a patty (storeCookItm keeps it for
// the assembly; choosing again replaces it until the panel's done button is tapped); the stove
// is switched on, the turner turns the patty, the salt comes in and is sprinkled, the turner
// turns it again and the stove is switched off; then the next button shows. The oil and the salt
// are the stage's tool flow; they come in and fly home with the entry sound.
#include <array>

#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"
#include "game/kitchen/ToolFlow.h"

class BurgerViewNew;
namespace eng {
class ParticleSystem;
class ScrollView;
}  // namespace eng

namespace burger {

class FryingStage : public KitchenStage<BurgerViewNew> {
 public:
  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* pan = nullptr;
    eng::Sprite* oil = nullptr;  // grows in the pan as it is poured
    eng::Sprite* patty = nullptr;
    eng::Sprite* turner = nullptr;
    eng::Sprite* stoveButton = nullptr;
    eng::Sprite* stoveLight = nullptr;
    eng::Sprite* pattyPanel = nullptr;
    eng::Sprite* pattyDone = nullptr;
    eng::ScrollView* pattyList = nullptr;
    std::array<eng::Sprite*, 6> pattyThumbs{};
    eng::ParticleSystem* fire = nullptr;
    eng::ParticleSystem* salt = nullptr;
    int turns = 0;  // of the patty
  };

  explicit FryingStage(BurgerViewNew& kitchen);
  const View& view() const { return view_; }
  // The oil, then the salt.
  const ToolFlow& tools() const { return tools_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;

 private:
  void fryToolEnters(int k);
  void pointAtStoveButton();
  void pourOil(eng::Vec2 dropAt);
  void sprinkleSalt();
  void pattyPanelComes();
  void choosePatty(int j);
  void pattyChosen();
  void switchStoveOn();
  void switchStoveOff();
  void turnPatty();
  void pattyTurned();

  View view_;
  ToolFlow tools_;
};

}  // namespace burger
