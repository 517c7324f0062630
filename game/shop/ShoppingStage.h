#pragma once
// The supermarket's shopping stage: the shopper wishes for three shelf items, one at a time in
// the thought bubble (the first after two seconds), then walks to the vegetable table and
// wishes for three vegetables. Any item may be lifted; the wanted one drops into the trolley as
// soon as the carried copy touches a free place, a wrong one goes back with the hand showing
// the wanted one. The third vegetable moves the shop to the checkout at once, and the shopper
// walks to the counter, where the checkout's hand appears.
#include <array>
#include <vector>

#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"
#include "game/shop/ShopingView.h"

namespace shop {

class ShoppingStage : public KitchenStage<ShopingView> {
 public:
  // The section the bubble's wish is from (and the hint's kind).
  static constexpr int kNothingWanted = 0;  // the first two seconds
  static constexpr int kShelves = 1;
  static constexpr int kVegetables = 2;

  // What the stage shows, for tests and the autoplay.
  struct View {
    // The section of the bubble's wish: nothing yet, the shelves, then the vegetables from the
    // first vegetable wish (the view reaches the table half a second before it).
    int wanting = kNothingWanted;
    int wishesInSection = 0;  // the wishes made in this section, the one in the bubble included
    int held = 0;             // the kind of the shelf item or vegetable being carried; 0: none
    // The visit's random list of kinds; the first three of each are wanted, in this order.
    std::vector<int> shelfList, vegetableList;
    // By kind - 1: the shelf sprites of a kind (the last drawn on top), a vegetable's crate.
    std::array<std::vector<eng::Sprite*>, ShopingView::kShelfKinds> shelfItems;
    std::vector<eng::Sprite*> vegetables;
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }
  eng::Sprite* shelfItem(int kind, int index) const { return view_.shelfItems[static_cast<size_t>(kind - 1)][static_cast<size_t>(index)]; }
  eng::Sprite* vegetable(int kind) const { return view_.vegetables[static_cast<size_t>(kind - 1)]; }

  // The shelves, the vegetable table and the list; the first wish after two seconds.
  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;
  // The hand from the wanted item of the section (kShelves, kVegetables) to the trolley.
  void hint(int section) override;

 private:
  void buildShelves();
  void buildVegetableTable();
  // The next wanted item in the bubble, fitted to 85; the hand for a section's first item.
  void wishNextItem();

  void pickShelfItem(eng::Vec2 point);
  void pickVegetable(eng::Vec2 point);
  void dragIntoTrolley(eng::Vec2 point, bool vegetable);
  void receiveInTrolley(eng::Sprite* slot, bool vegetable);
  void afterTrolleyDrop(bool vegetable);
  void walkToNextSection(bool afterVegetables);
  void releaseShelfItem();
  void releaseVegetable();
  void putBackHeldShelfItem();

  bool isShelvesOnScreen() const;
  bool isVegetablesOnScreen() const;

  View view_;
  int heldShelfIndex_ = 0;  // which sprite of the held kind was lifted
};

}  // namespace shop
