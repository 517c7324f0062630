#pragma once
// The supermarket, visited before every kitchen. A shopper with a trolley thinks of one item at
// a time in a thought bubble; the player drags three shelf items and then three vegetables into
// the trolley, the shopper walks on between the sections, and at the checkout every item is
// scanned (beep, flash, a random price) and bought into the bag. The completion panel's next
// button (visible from the start) leads to the loading screen and the kitchen of whichLevel.
//
// The shop is three screens wide, in one scrolling container: the shelves (container x 0), the
// vegetable table (x -1400) and the checkout counter (x -2350). The shopper stays on the layer.
// Its two stages are objects of their own in namespace shop: ShoppingStage (ShoppingStage.h:
// the wishes in the bubble, the shelves and the vegetable table, drops into the trolley, the
// walks; its random list in ShoppingList.h) and CheckoutStage (CheckoutStage.h: the counter,
// scanning, buying, bagging, the end). The whole shop stands from the start: the frame builds
// the shopping, the stage the shop opens on, then the shop builds the counter, the shopper and
// the carried copy (init). The last vegetable dropped into the trolley moves the shop to the
// checkout at once, before the walk to the counter. This class keeps the look, the table and
// what both stages use: the container, the shopper with the trolley and the bubble, the carried
// copy and the hit tests.
#include <array>
#include <string>

#include "game/kitchen/KitchenFrame.h"
#include "game/shop/ShoppingList.h"

class ShopingView : public KitchenFrame {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<ShopingView>(); }
  ShopingView();
  bool init() override;

  // The stage numbers of the table.
  static constexpr int kShopping = 1;
  static constexpr int kCheckout = 2;

  static constexpr int kShelfKinds = 14;      // ids 1..14
  static constexpr int kVegetableKinds = 12;  // ids 1..12; in the trolley their tag is id + 100
  static constexpr int kVegetableTag = 100;
  static constexpr int kItemsPerSection = 3;
  static constexpr int kTrolleySlots = 6;
  static constexpr eng::Vec2 kCharacterHome{362, 354};
  // Where the vegetable table and the checkout counter begin in the container.
  static constexpr int kSectionWidth = 1400;
  static constexpr int kCounterOriginX = 2350;

  // Picture names by item kind (no leading zeros) and by trolley tag.
  static std::string shelfPicture(int kind);       // shelf, bubble, drag, trolley, scanner, bag
  static std::string vegTablePicture(int kind);    // on the vegetable table
  static std::string vegBubblePicture(int kind);   // in the thought bubble
  static std::string vegPackedPicture(int kind);   // dragged, trolley, scanner, bag
  static std::string pictureOfTag(int tag);        // shelf kind, or vegetable kind + 100

  // --- What the stages share.
  // The scrolling container of the three sections (its children are in container coordinates).
  eng::Node* shopContainer() const { return shopContainer_; }
  // The shopper, who carries the trolley and the thought bubble.
  eng::Sprite* shopCharacter() const { return shopCharacter_; }
  // A place in the trolley (0..5): shown while an item lies there, its tag the item's.
  eng::Sprite* trolleySlot(int index) const { return trolleySlots_[static_cast<size_t>(index)]; }
  eng::Sprite* thinkBubble() const { return thinkBubble_; }
  eng::Sprite* thinkItem() const { return thinkItem_; }  // its tag is the wished kind
  // The copy that follows the finger, parked at kParked while nothing is carried; its tag is
  // the carried shelf or vegetable kind, or at the checkout the trolley place it came from.
  eng::Sprite* shopDragItem() const { return dragItem_; }

  // The point, converted into the sprite's parent's space, inside its box; and visible.
  bool hits(const eng::Node* sprite, eng::Vec2 point) const;
  // The slot's box in the layer's space, so the drop zone lies over the drawn trolley whatever
  // the shopper picture's size and wherever the shopper stands.
  eng::Rect trolleySlotBoxInLayer(const eng::Sprite* slot) const;
  static eng::Vec2 worldPosition(const eng::Node* node);
  // Where a node is, in the hint overlay's space (the screen's space while no banner squeezes it).
  eng::Vec2 inOverlay(const eng::Node* node) const;
  void parkDragItem();

 protected:
  eng::Node* shopTableParent() override;

 private:
  void buildShopper();

  eng::Layer* shopContainer_ = nullptr;
  eng::Sprite* shopCharacter_ = nullptr;
  std::array<eng::Sprite*, kTrolleySlots> trolleySlots_{};
  eng::Sprite* thinkBubble_ = nullptr;
  eng::Sprite* thinkItem_ = nullptr;
  eng::Sprite* dragItem_ = nullptr;
};
