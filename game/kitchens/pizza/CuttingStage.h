#pragma once
// The pizza kitchen's cutting stage: five vegetables come in one after the other, each in its
// bowl or on its plate; tipped onto the board, each is cut with the knife along the cut line
// until it is in slices (the third breaks into three pieces on one cut), then it leaves; after
// the fifth the next button shows.
#include <array>

#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class PizzaView;

namespace pizza {

class CuttingStage : public KitchenStage<PizzaView> {
 public:
  struct Vegetable {
    eng::Sprite* container = nullptr;  // bowl (1 to 3) or plate (4, 5)
    eng::Sprite* contents = nullptr;
    eng::Sprite* onBoard = nullptr;
  };
  // What the stage shows, for tests and the autoplay.
  struct View {
    std::array<Vegetable, 5> vegetables;
    std::array<eng::Sprite*, 3> pieces{};  // what vegetable 3 breaks into
    eng::Sprite* cutLine = nullptr;
    eng::Sprite* knife = nullptr;
    int current = 1;   // the vegetable being cut, 1..5
    int cutCount = 1;  // counts up to the vegetable's limit: limit - 1 cuts
    int cutLimit = 0;
    eng::Vec2 knifeHome;
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }
  const Vegetable& vegetable(int k) const { return view_.vegetables[static_cast<size_t>(k - 1)]; }  // 1..5

  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;

 private:
  void S3_BowlEnter();
  void emptyContainer();
  void cutStep();
  void nextVegetable();

  View view_;
};

}  // namespace pizza
