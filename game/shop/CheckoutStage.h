#pragma once
// The supermarket's checkout stage: one trolley item at a time is carried onto the scanner
// (beep, flash, a random price), the buy button moves it into the bag, and six bought items
// end the shopping: a second later the stars fall and the completion panel's next button
// pulses. An item let go outside the scan radius goes back to its trolley place, without a hint.
#include <array>

#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

namespace eng {
class Label;
}
class ShopingView;

namespace shop {

class CheckoutStage : public KitchenStage<ShopingView> {
 public:
  static constexpr int kBagSlots = 6;
  // How near the scan spot the carried copy must come (layer space) to be scanned.
  static constexpr float kScanRadius = 100;

  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* conveyor = nullptr;      // where the hand leads the trolley items
    eng::Sprite* scanSpot = nullptr;      // the item being scanned; shown while one lies there
    eng::Sprite* scannerLight = nullptr;  // the flash of a scan
    eng::Sprite* buyButton = nullptr;     // shown with the price after the flash
    eng::Label* price = nullptr;          // "$10" to "$50"
    std::array<eng::Sprite*, kBagSlots> bag{};  // filled in this order, whatever the item
    int held = 0;            // the trolley tag of the item being carried to the scanner; 0: none
    bool allBagged = false;  // six in the bag: the counter answers no more; the end follows
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }

  // The counter, built with the shop (it stands in the shop from the start).
  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;
  // The hand from trolley place 1 to the conveyor.
  void hint(int) override;

 private:
  void scan();
  void showPriceAndBuyButton();
  void buy();
  // The end of shopping: stars fall, the panel's next button pulses.
  void shoppingDone();

  View view_;
};

}  // namespace shop
