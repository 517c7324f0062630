#pragma once
// The burger kitchen's assembly stage and the end of level 4: the cooked patty (storeCookItm)
// lies on the bun; the category panel offers vegetables and sauces, and a category's items
// panel the items that stack up on the burger, ten higher each, in the order they are tapped.
// Once both categories are on it the next button shows; its tap (nextInLayer) closes the burger
// with the bun top and hands the level over to the completion panel.
#include <array>
#include <vector>

#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class BurgerViewNew;
namespace eng {
class ScrollView;
}

namespace burger {

class AssemblyStage : public KitchenStage<BurgerViewNew> {
 public:
  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* bunBottom = nullptr;
    eng::Sprite* bunTop = nullptr;
    eng::Sprite* sittingPatty = nullptr;
    // Where each category's items stack (1 vegetables, 2 sauces); at opacity 255 once one of
    // its items is on the burger.
    std::array<eng::Sprite*, 2> anchors{};
    eng::Sprite* categoryPanel = nullptr;
    std::array<eng::Sprite*, 2> categoryThumbs{};
    eng::Sprite* itemPanel = nullptr;
    eng::Sprite* itemDone = nullptr;
    eng::ScrollView* itemList = nullptr;
    std::array<eng::Sprite*, 6> itemThumbs{};
    std::vector<eng::Sprite*> placedItems;  // in the order they were tapped
    int chosenCategory = 0;
    int stackHeight = 0;  // how high the last item sits above its anchor
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;
  // The next button: the end of the level.
  void nextInLayer() override;

 private:
  void chooseCategory(int c);
  void SubPanelCome();
  void placeItem(int j);
  void itemsDone();

  View view_;
};

}  // namespace burger
