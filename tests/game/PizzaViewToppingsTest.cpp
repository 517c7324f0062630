// The pizza kitchen's toppings: a category from the side panel, toppings chosen in its popup,
// and the pieces that fall onto the pizza.
#include <gtest/gtest.h>

#include "engine/ScrollView.h"
#include "tests/game/PizzaViewTestSupport.h"

using namespace eng;
using pizza_test::PizzaKitchen;

namespace {
using testing_support::Harness;

struct Toppings : PizzaKitchen {
  Toppings() : PizzaKitchen(6) {}
  const PizzaView::Toppings& t() const { return view->toppings(); }
  Vec2 categoryAt(int c) const { return Harness::worldPosition(t().categories[static_cast<size_t>(c - 1)]); }
  Vec2 thumbAt(int j) const { return Harness::worldPosition(t().thumbs[static_cast<size_t>(j - 1)]); }
  void waitForThePanel() {
    ASSERT_TRUE(waitUntil([&] { return t().panel->position() == PizzaView::kPanelAt && !view->isTouchLocked(); }, 3));
  }
  // Taps a category thumb and waits until the popup's thumbs are ready.
  void openCategory(int c) {
    waitForInput();
    h.tap(categoryAt(c));
    ASSERT_TRUE(t().popupOpen) << "category " << c;
    ASSERT_TRUE(waitUntil([&] { return t().thumbs[0]->opacity() == PizzaView::kReady && !view->isTouchLocked(); }, 3));
  }
  void tapTopping(int j) {
    waitForInput();
    h.tap(thumbAt(j));
  }
};
}  // namespace

TEST(PizzaToppings, ThePanelComesInAfterHalfASecondAndACategoryOpensItsPopup) {
  Toppings k;
  EXPECT_TRUE(k.view->isTouchLocked());
  k.h.advance(0.55);
  EXPECT_EQ(k.count("Tool Entry & Exit 1.mp3"), 1u);
  k.waitForThePanel();
  EXPECT_TRUE(k.t().list->isTouchEnabled());
  k.openCategory(1);
  EXPECT_EQ(k.t().category, 1);
  EXPECT_EQ(k.t().categories[0]->opacity(), PizzaView::kChosen);
  EXPECT_EQ(k.t().popup->position(), Vec2(0, 0));
  EXPECT_FALSE(k.view->nextButton()->isVisible());
  EXPECT_FALSE(k.t().done->isVisible());
  for (int j = 1; j <= 8; ++j) {
    EXPECT_TRUE(k.t().thumbs[static_cast<size_t>(j - 1)]->isVisible()) << j;
    EXPECT_EQ(k.t().thumbs[static_cast<size_t>(j - 1)]->picture(), "PV_S6_SubPanelThumb_1_" + std::to_string(j) + ".png");
  }
}
