#pragma once
// The supermarket opened directly with a fixed clock seed, and the moves a player makes in it.
#include <optional>

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/shop/CheckoutStage.h"
#include "game/shop/ShopingView.h"
#include "game/shop/ShoppingStage.h"
#include "tests/support/KitchenHarness.h"

namespace shop_testing {

class Shop : public testing_support::KitchenHarness<ShopingView> {
 public:
  // nullopt: the list comes from the wall clock.
  explicit Shop(std::optional<unsigned> clockReading = 1234567) {
    setShoppingClockSeedForTests(clockReading);
    open();
  }
  ~Shop() { setShoppingClockSeedForTests(std::nullopt); }

  // The two stages, as tests see them.
  shop::ShoppingStage& shopping() const { return *view->stageOf<shop::ShoppingStage>(); }
  shop::CheckoutStage& checkout() const { return *view->stageOf<shop::CheckoutStage>(); }
  const shop::ShoppingStage::View& list() const { return shopping().view(); }
  const shop::CheckoutStage::View& counter() const { return checkout().view(); }


  // Over the middle of the drawn trolley's basket, where a child lets go of an item.
  eng::Vec2 trolley() const { return at(h.findByPicture("SV_CharacterTrollyUp.png")) + eng::Vec2{30, 32}; }

  // The wanted item where it lies: a shelf sprite still on the shelf, or the vegetable crate.
  eng::Node* wantedOnDisplay() const {
    int kind = view->thinkItem()->tag();
    if (list().wanting == shop::ShoppingStage::kVegetables) return shopping().vegetable(kind);
    for (int i = static_cast<int>(list().shelfItems[kind - 1].size()) - 1; i >= 0; --i)
      if (shopping().shelfItem(kind, i)->isVisible()) return shopping().shelfItem(kind, i);
    return nullptr;
  }
  // Lifts the wanted item and moves it onto the trolley, where it drops; a frame later the
  // finger is lifted. Timings after it count from the drop.
  void dropWantedIntoTrolley() {
    h.touchDown(at(wantedOnDisplay()));
    h.step();
    h.touchMove(trolley());
    h.step();
    h.touchUp(trolley());
    h.step();
  }
  int trolleyItems() const {
    int n = 0;
    for (int i = 0; i < ShopingView::kTrolleySlots; ++i) n += view->trolleySlot(i)->isVisible();
    return n;
  }
  int bagItems() const {
    int n = 0;
    for (const eng::Sprite* slot : counter().bag) n += slot->isVisible();
    return n;
  }

  // Three shelf items; the walk; three vegetables: the trolley is full, the shopper walking on.
  void shopSixItems() {
    h.advance(2.05);
    for (int i = 0; i < 3; ++i) dropWantedIntoTrolley();
    h.advance(7.05);
    for (int i = 0; i < 3; ++i) dropWantedIntoTrolley();
  }
  // ... and the walk to the counter, ending with the checkout hint.
  void reachCheckout() {
    shopSixItems();
    h.advance(7.05);
  }

  // Presses on a trolley item and returns the place lifted (-1: nothing).
  int liftFromTrolley(int slot) {
    h.touchDown(at(view->trolleySlot(slot)));
    h.step();
    return counter().held != 0 ? view->shopDragItem()->tag() : -1;
  }
  // Lifts a trolley item, carries it onto the conveyor and lets go; returns the place lifted.
  int scanFromTrolley(int slot) {
    int lifted = liftFromTrolley(slot);
    eng::Vec2 from = at(view->trolleySlot(slot)), to = at(counter().conveyor);
    for (int f = 1; f <= 20; ++f) {
      h.touchMove(from + (to - from) * (static_cast<float>(f) / 20));
      h.step();
    }
    h.touchUp(to);
    h.step();
    return lifted;
  }
  // After the flash and the buy button's squash, a tap on buy.
  void buyWhenReady() {
    h.advance(1.05);
    h.tap(at(counter().buyButton));
  }
  int firstTrolleyItem() const {
    for (int i = 0; i < ShopingView::kTrolleySlots; ++i)
      if (view->trolleySlot(i)->isVisible()) return i;
    return -1;
  }
};

}  // namespace shop_testing
