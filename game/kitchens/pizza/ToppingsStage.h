#pragma once
// The pizza kitchen's toppings stage, which builds the layer of the last two stages (the pizza,
// the topping panel and its popup, the oven, and the serving stage's panels): the child picks
// a topping category, chooses toppings in the popup and they fall onto the pizza; the next
// button brings the oven in, the pizza slides in on its peel, the door is closed and the oven
// button bakes it for 5 s; pressing the button again takes the baked pizza out and moves the
// kitchen on to serving in the same layer (ToppingsStage_Oven.cpp).
#include <array>
#include <vector>

#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class PizzaView;
namespace eng {
class ParticleSystem;
class ScrollView;
}  // namespace eng

namespace pizza {

class ToppingsStage : public KitchenStage<PizzaView> {
 public:
  // What the stage shows, for tests and the autoplay: the pizza and the toppings...
  struct View {
    eng::Sprite* peel = nullptr;
    eng::Sprite* base = nullptr;
    eng::ParticleSystem* smoke = nullptr;
    eng::Sprite* panel = nullptr;
    eng::ScrollView* list = nullptr;
    std::array<eng::Sprite*, 4> categories{};
    eng::Node* popup = nullptr;
    eng::Sprite* popupPicture = nullptr;
    std::array<eng::Sprite*, 8> thumbs{};
    eng::Sprite* done = nullptr;
    std::array<int, 8> selected{};  // 0, or the topping's own number
    int category = 0;
    bool popupOpen = false;
    std::vector<eng::Sprite*> pieces;  // of the last category placed
    eng::Vec2 home;                    // where the pizza slides back to
  };
  // ...and the oven.
  struct Oven {
    eng::Sprite* oven = nullptr;
    eng::Sprite* button = nullptr;
    eng::Sprite* light = nullptr;
    eng::Sprite* door = nullptr;
    eng::Sprite* glow = nullptr;
    bool baked = false;
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }
  const Oven& oven() const { return oven_; }
  // How many toppings the category offers (the last has four larger ones, the others eight).
  static int toppingCount(int category);

  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;
  // The next button after the toppings: the panel leaves and the oven comes in.
  void nextInLayer() override;

 private:
  void chooseCategory(int category);
  void S6_PopupOpen();
  void toggleTopping(int j);
  void closePopup();
  void placeToppings();
  // The oven (ToppingsStage_Oven.cpp).
  void buildOven();
  void OvenEnter();
  void pointPeelToOven();
  void ovenBegan(eng::Vec2 point);
  void ovenMoved(eng::Vec2 point);
  bool ovenEnded(eng::Vec2 point);
  void closeDoor();
  void pressOvenButton();

  View view_;
  Oven oven_;
};

}  // namespace pizza
