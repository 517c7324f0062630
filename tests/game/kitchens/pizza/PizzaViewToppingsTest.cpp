// The pizza kitchen's toppings: a category from the side panel, toppings chosen in its popup,
// and the pieces that fall onto the pizza.
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "tests/game/kitchens/pizza/PizzaViewTestSupport.h"

using namespace eng;
using Toppings = pizza_test::LastLayer;

TEST(PizzaToppings, ThePanelComesInAfterHalfASecondAndACategoryOpensItsPopup) {
  Toppings k;
  EXPECT_TRUE(k.view->isTouchLocked());
  k.h.advance(0.55);
  EXPECT_EQ(k.played("Tool Entry & Exit 1.mp3"), 1);
  k.waitForThePanel();
  EXPECT_TRUE(k.t().list->isTouchEnabled());
  k.openCategory(1);
  EXPECT_EQ(k.t().category, 1);
  EXPECT_EQ(k.t().categories[0]->opacity(), PizzaView::kChosen);
  EXPECT_EQ(k.t().popup->position(), Vec2(0, 0));
  EXPECT_FALSE(k.view->nextButton()->isVisible());
  EXPECT_FALSE(k.t().done->isVisible());
}

// Category 4 offers four larger toppings in their own places, the others eight on the grid.
TEST(PizzaToppings, CategoryFourOffersFourToppingsTheOthersEight) {
  struct Row {
    int category;
    int shown;
    Vec2 firstAt;
  };
  for (const Row& row : {Row{1, 8, {404, 485}}, Row{2, 8, {404, 485}}, Row{3, 8, {404, 485}}, Row{4, 4, {505, 458}}}) {
    SCOPED_TRACE("category " + std::to_string(row.category));
    Toppings k;
    k.openCategory(row.category);
    EXPECT_EQ(k.t().popupPicture->picture(), "PV_S6_SubPanelPopup_" + std::to_string(row.category) + ".png");
    EXPECT_EQ(k.t().thumbs[0]->position(), row.firstAt);
    for (int j = 1; j <= 8; ++j) {
      Sprite* thumb = k.t().thumbs[static_cast<size_t>(j - 1)];
      EXPECT_EQ(thumb->isVisible(), j <= row.shown) << "thumb " << j;
      if (j <= row.shown) {
        EXPECT_EQ(thumb->picture(),
                  "PV_S6_SubPanelThumb_" + std::to_string(row.category) + "_" + std::to_string(j) + ".png");
        EXPECT_EQ(thumb->opacity(), PizzaView::kReady);
      }
    }
  }
}

TEST(PizzaToppings, DeselectingEveryToppingHidesTheDoneButtonAndSelectingOneShowsIt) {
  Toppings k;
  k.openCategory(1);
  k.tapTopping(3);
  EXPECT_EQ(k.t().selected[2], 3);
  EXPECT_TRUE(k.t().done->isVisible());
  k.tapTopping(5);
  EXPECT_EQ(k.t().selected[4], 5);
  k.tapTopping(3);
  EXPECT_EQ(k.t().selected[2], 0);
  EXPECT_TRUE(k.t().done->isVisible());  // topping 5 is still chosen
  k.tapTopping(5);
  EXPECT_EQ(k.t().selected[4], 0);
  EXPECT_FALSE(k.t().done->isVisible());
  k.h.advance(0.3);
  EXPECT_EQ(k.t().thumbs[4]->color(), Color3B(255, 255, 255));  // tinted back
  // With nothing chosen there is no done button to tap: the popup stays.
  k.h.tap({1082, 577});
  k.h.advance(0.6);
  EXPECT_TRUE(k.t().popupOpen);
  EXPECT_EQ(k.t().popup->position(), Vec2(0, 0));
  k.tapTopping(8);
  EXPECT_TRUE(k.t().done->isVisible());
}

TEST(PizzaToppings, EachChosenToppingFallsFiveTimesOntoTheBaseWithAStagger) {
  seedRandom(7);
  Toppings k;
  k.openCategory(2);
  k.tapTopping(4);
  k.waitForInput();
  k.h.tap(Toppings::at(k.t().done));
  EXPECT_TRUE(k.view->isTouchLocked());
  ASSERT_TRUE(k.waitUntil([&] { return !k.t().popupOpen; }, 1));  // the popup has gone up
  EXPECT_FALSE(k.t().done->isVisible());
  std::vector<Node*> pieces;
  for (auto& child : k.t().base->children())
    if (auto* s = dynamic_cast<Sprite*>(child.get()); s && s->picture() == "PV_S6_UseTopping_2_4.png") pieces.push_back(s);
  ASSERT_EQ(pieces.size(), 5u);
  std::set<std::pair<float, float>> places;
  std::vector<float> startY;
  for (Node* p : pieces) {
    places.insert({p->position().x, p->position().y});
    startY.push_back(p->position().y);
    EXPECT_GE(p->position().x, 71);
    EXPECT_LE(p->position().x, 320);
    EXPECT_GE(p->position().y, 173);  // 100 above its place
    EXPECT_LE(p->position().y, 314);
  }
  EXPECT_GT(places.size(), 1u);  // random places
  // Piece i waits (i + 1) x 0.1 s, then falls 100 in 0.3 s.
  k.h.advance(0.05);
  for (size_t i = 0; i < 5; ++i) {
    k.h.advance(0.1);
    EXPECT_LT(pieces[i]->position().y, startY[i] - 1) << "piece " << i << " is falling";
    if (i + 1 < 5) {
      EXPECT_EQ(pieces[i + 1]->position().y, startY[i + 1]) << "piece " << i + 1 << " still waits";
    }
  }
  k.h.advance(0.3);
  for (size_t i = 0; i < pieces.size(); ++i) EXPECT_FLOAT_EQ(pieces[i]->position().y, startY[i] - 100) << i;
  EXPECT_TRUE(k.nextReady());
}

TEST(PizzaToppings, AChosenCategoryCannotBeChosenAgainAndItsPiecesStayOnThePizza) {
  Toppings k;
  k.openCategory(1);
  k.tapTopping(1);
  k.done();
  size_t pieces = k.t().base->children().size();
  int taps = k.played("tap button.mp3");
  k.h.tap(k.categoryAt(1));
  k.h.advance(0.6);
  EXPECT_FALSE(k.t().popupOpen);
  EXPECT_EQ(k.played("tap button.mp3"), taps);
  EXPECT_TRUE(k.nextReady());
  k.openCategory(3);
  k.tapTopping(7);
  k.done();
  EXPECT_EQ(k.t().base->children().size(), pieces + 5);
}

TEST(PizzaToppings, WhileThePopupIsOpenNoTouchEndChoosesACategory) {
  Toppings k;
  k.openCategory(1);
  // Category 2's thumb still shows beside the popup; a touch ending there does nothing.
  k.h.tap(k.categoryAt(2));
  k.h.advance(0.6);
  EXPECT_EQ(k.t().category, 1);
  EXPECT_EQ(k.t().categories[1]->opacity(), PizzaView::kReady);
}

// Category 4 hides thumbs 5 to 8; one left ready by an earlier category does not answer where
// it hides.
TEST(PizzaToppings, AHiddenToppingThumbCannotBeChosen) {
  Toppings k;
  k.openCategory(1);
  k.tapTopping(1);
  k.done();
  k.openCategory(4);
  Sprite* hidden = k.t().thumbs[7];
  ASSERT_FALSE(hidden->isVisible());
  ASSERT_EQ(hidden->opacity(), PizzaView::kReady);
  const Vec2 besideTheLast{1060, 240};  // on thumb 8's place, clear of category 4's fourth topping
  ASSERT_TRUE(hidden->boundingBox().containsPoint(besideTheLast));
  ASSERT_FALSE(k.t().thumbs[3]->boundingBox().containsPoint(besideTheLast));
  k.waitForInput();
  k.h.tap(besideTheLast);
  EXPECT_EQ(k.t().selected[7], 0);
  EXPECT_FALSE(k.t().done->isVisible());
}
