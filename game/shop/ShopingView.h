#pragma once
// The supermarket, visited before every kitchen. A shopper with a trolley thinks of one item at
// a time in a thought bubble; the player drags three shelf items and then three vegetables into
// the trolley, the shopper walks on between the sections, and at the checkout every item is
// scanned (beep, flash, a random price) and bought into the bag. The completion panel's next
// button (visible from the start) leads to the loading screen and the kitchen of whichLevel.
//
// The shop is three screens wide, in one scrolling container: the shelves (container x 0), the
// vegetable table (x -1400) and the checkout counter (x -2350). The shopper stays on the layer.
// The parts live in ShopingView.cpp (building, the bubble, the hint, touch dispatch),
// ShopingView_ShoppingList.cpp (the random list), ShopingView_Trolley.cpp (picks and drops into
// the trolley, the walks) and ShopingView_Checkout.cpp (the counter, scanning, buying, bagging,
// the end).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/kitchen/KitchenFrame.h"

namespace eng {
class Label;
}

// Every visit draws its list with the minimal-standard generator seeded from the wall clock
// (microseconds since the epoch, truncated to 32 bits). A set value replaces that clock reading,
// so tests and the runner's --seed get a repeatable list; nullopt goes back to the clock.
void setShoppingClockSeedForTests(std::optional<unsigned> clockReading);

class ShopingView : public KitchenFrame {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<ShopingView>(); }
  ShopingView();

  // Values of shopStage.
  enum Stage { kNothingWanted = 0, kShelves = 1, kVegetables = 2, kCheckout = 3, kBagged = 4 };
  static constexpr int kShelfKinds = 14;      // ids 1..14
  static constexpr int kVegetableKinds = 12;  // ids 1..12; in the trolley their tag is id + 100
  static constexpr int kVegetableTag = 100;
  static constexpr int kItemsPerSection = 3;
  static constexpr int kTrolleySlots = 6;
  static constexpr int kBagSlots = 6;
  static constexpr eng::Vec2 kCharacterHome{362, 354};
  static constexpr float kScanRadius = 100;

  // Picture names by item kind (no leading zeros) and by trolley tag.
  static std::string shelfPicture(int kind);       // shelf, bubble, drag, trolley, scanner, bag
  static std::string vegTablePicture(int kind);    // on the vegetable table
  static std::string vegBubblePicture(int kind);   // in the thought bubble
  static std::string vegPackedPicture(int kind);   // dragged, trolley, scanner, bag
  static std::string pictureOfTag(int tag);        // shelf kind, or vegetable kind + 100

  // Fills the shelf and vegetable positions (container coordinates).
  void itemPosSetUp();
  // The next wanted item in the bubble, fitted to 85; the hand for a section's first item.
  void charThinkItem();
  // The hand: stage 1 shelf to trolley, 2 vegetable to trolley, 3 trolley to the conveyor.
  void showHint(int stage);
  // The end of shopping: stars fall, the panel's next button pulses.
  void viewComplete();

  // --- What the shop holds (tests, and the parts of this screen).
  int shopStage() const { return shopStage_; }
  int thinkIndex() const { return thinkIndex_; }
  int pickedItemId() const { return pickedItemId_; }
  const std::vector<int>& shelfItemIds() const { return shelfItemIds_; }
  const std::vector<int>& vegItemIds() const { return vegItemIds_; }
  eng::Node* shopContainer() const { return shopContainer_; }
  eng::Sprite* shelfItemSprite(int kind, int index) const { return shelfItemSprites_[kind - 1][index]; }
  size_t shelfItemCount(int kind) const { return shelfItemSprites_[kind - 1].size(); }
  eng::Sprite* vegItemSprite(int kind) const { return vegItemSprites_[kind - 1]; }
  eng::Sprite* shopCharacter() const { return shopCharacter_; }
  eng::Sprite* trolleySlot(int index) const { return trolleySlots_[index]; }
  eng::Sprite* thinkBubble() const { return thinkBubble_; }
  eng::Sprite* thinkItem() const { return thinkItem_; }
  eng::Sprite* shopDragItem() const { return dragItem_; }
  eng::Sprite* itemLayer() const { return itemLayer_; }
  eng::Sprite* scanSpot() const { return scanSpot_; }
  eng::Sprite* scannerLight() const { return scannerLight_; }
  eng::Sprite* buyButton() const { return buyButton_; }
  eng::Label* priceLabel() const { return priceLabel_; }
  eng::Sprite* bagSlot(int index) const { return bagSlots_[index]; }

 protected:
  void buildShop();
  eng::Node* shopTableParent() override;
  void touchBegan(eng::Vec2 point) override;
  void touchMoved(eng::Vec2 point) override;
  void touchEnded(eng::Vec2 point) override;

 private:
  // Building (ShopingView.cpp, ShopingView_Checkout.cpp).
  void buildShelves();
  void buildVegetableTable();
  void buildCounter();
  void buildCharacter();
  void drawShoppingList();

  // The shelves and the vegetable table (ShopingView_Trolley.cpp).
  void pickShelfItem();
  void pickVegetable();
  void dragIntoTrolley(bool vegetable);
  void receiveInTrolley(eng::Sprite* slot, bool vegetable);
  void afterTrolleyDrop(bool vegetable);
  void walkToNextSection(bool afterVegetables);
  void releaseShelfItem();
  void releaseVegetable();
  void putBackHeldShelfItem();

  // The checkout (ShopingView_Checkout.cpp).
  void checkoutBegan();
  void checkoutMoved();
  void checkoutEnded();
  void scan();
  void showPriceAndBuyButton();
  void buy();

  // Shared tests and places.
  bool isShelvesOnScreen() const;
  bool isVegetablesOnScreen() const;
  // The touch point, converted into the sprite's parent's space, inside its box; and visible.
  bool hits(const eng::Node* sprite) const;
  // The slot's box in the layer's space, so the drop zone lies over the drawn trolley whatever
  // the shopper picture's size and wherever the shopper stands.
  eng::Rect trolleySlotBoxInLayer(const eng::Sprite* slot) const;
  static eng::Vec2 worldPosition(const eng::Node* node);
  // Where a node is, in the hint overlay's space (the screen's space while no banner squeezes it).
  eng::Vec2 inOverlay(const eng::Node* node) const;
  void parkDragItem();

  int shopStage_ = kNothingWanted;
  int sectionWidth_ = 1400;
  int counterOriginX_ = 2350;
  int thinkIndex_ = 0;
  int pickedItemId_ = 0;
  int pickedShelfIndex_ = 0;
  std::vector<int> shelfItemIds_;
  std::vector<int> vegItemIds_;
  std::array<std::vector<eng::Vec2>, 30> shelfItemPositions_;  // index = kind - 1
  std::array<std::vector<eng::Sprite*>, 30> shelfItemSprites_;
  std::vector<eng::Vec2> vegItemPositions_;
  std::vector<eng::Sprite*> vegItemSprites_;  // index = kind - 1

  eng::Layer* shopContainer_ = nullptr;
  eng::Sprite* shopCharacter_ = nullptr;
  std::array<eng::Sprite*, kTrolleySlots> trolleySlots_{};
  eng::Sprite* thinkBubble_ = nullptr;
  eng::Sprite* thinkItem_ = nullptr;
  eng::Sprite* dragItem_ = nullptr;

  eng::Sprite* itemLayer_ = nullptr;
  eng::Sprite* scanSpot_ = nullptr;
  eng::Sprite* scannerLight_ = nullptr;
  eng::Sprite* buyButton_ = nullptr;
  eng::Label* priceLabel_ = nullptr;
  std::array<eng::Sprite*, kBagSlots> bagSlots_{};
};
