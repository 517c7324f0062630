#pragma once
// The donut kitchen's fruit stage: a fruit is chosen from the two-page panel on the right (it
// sets FruitId, which decides the cream's pictures later on), then the knife cuts it into its
// pieces, one drag per cut, and the next button shows. Hint 1: from the knife to the cut point.
#include <array>
#include <vector>

#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class DonutView;

namespace donut {

class FruitStage : public KitchenStage<DonutView> {
 public:
  // The knife cuts when this point is under it, whichever fruit lies there.
  static constexpr eng::Vec2 kCutPoint{694, 276};
  static constexpr eng::Vec2 kKnifeHome{1060, 250};
  // Cuts that finish fruit f (1..5).
  static int cutsFor(int fruit);

  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* panel = nullptr;
    eng::Sprite* arrowUp = nullptr;
    eng::Sprite* arrowDown = nullptr;
    std::array<eng::Sprite*, 5> icons{};  // an icon of the other page is at scale 0
    std::array<std::vector<eng::Sprite*>, 5> pieces;  // by fruit
    eng::Sprite* knife = nullptr;
    int page = 0;            // the panel's page: 0 the first (fruits 1 to 3), 1 the second
    int cuts = 0;            // cuts made in the chosen fruit
    bool knifeHeld = false;
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;
  void hint(int kind) override;

 private:
  void turnPage(int by);
  void chooseFruit(int fruit);
  void cutFruit();

  View view_;
};

}  // namespace donut
