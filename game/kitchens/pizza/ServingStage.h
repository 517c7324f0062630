#pragma once
// The pizza kitchen's serving stage, in the layer the toppings stage built: the baked pizza
// comes to the middle, the child sets extras around it from three categories, and the level
// ends through the completion panel.
#include <array>

#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class PizzaView;
namespace eng {
class ScrollView;
}

namespace pizza {

class ToppingsStage;

class ServingStage : public KitchenStage<PizzaView> {
 public:
  // What the stage shows, for tests and the autoplay.
  struct View {
    std::array<eng::Sprite*, 3> extras{};  // around the pizza: under it, right, left
    eng::Sprite* panel = nullptr;
    std::array<eng::Sprite*, 3> categories{};
    eng::Sprite* itemPanel = nullptr;
    eng::Sprite* done = nullptr;
    eng::ScrollView* list = nullptr;
    std::array<eng::Sprite*, 8> items{};
    int category = 0;
    bool confirmed = false;
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }

  // Built by the toppings stage with its layer: the extras (hidden, under the pizza) and the
  // two side panels.
  void buildExtras();
  void buildPanels();

  void began(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;
  // The next button: first the pizza is served, then (extras confirmed) the level ends.
  void nextInLayer() override;

 private:
  ToppingsStage& toppings() const;
  void chooseExtrasCategory(int category);
  void SubPanelCome();
  void chooseExtra(int j);
  void confirmExtras();

  View view_;
};

}  // namespace pizza
