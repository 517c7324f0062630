// The donut kitchen's frying: each raw ring into its basket place once, the basket lowered, the
// stove button's rules, and the fried donuts lifted only once the basket has risen.
#include "engine/ParticleSystem.h"
#include "tests/game/kitchens/donut/DonutTest.h"

using namespace eng;
using donut_test::Donut;

namespace {
constexpr Vec2 kOnTray[3] = {{164, 231}, {284, 236}, {229, 189}};
constexpr Vec2 kInBasket[3] = {{652, 406}, {768, 410}, {718, 350}};
constexpr Vec2 kBasket{658, 410};
constexpr Vec2 kBasketTap{486, 450};
constexpr Vec2 kStoveButton{570, 184};
constexpr Vec2 kTray{232, 244};

struct Frying : Donut {
  Frying() : Donut(3) { h.advance(1.3); }  // the tray has come in
  const donut::FryingStage::View& s() const { return stage<donut::FryingStage>(); }
  void fillBasket() {
    for (Vec2 at : kOnTray) dragTo(at, kBasket);
  }
  void lowerAndFry() {
    h.tap(kBasketTap);
    h.advance(1.05);
    h.tap(kStoveButton);
  }
};
}  // namespace

TEST(DonutFrying, EachRawRingTakesItsBasketPlaceOnce) {
  Frying k;
  EXPECT_TRUE(k.handShown());
  k.dragTo(kOnTray[1], kBasket);
  EXPECT_EQ(k.s().basketDonuts[1]->tag(), 1);
  EXPECT_TRUE(k.s().basketDonuts[1]->isVisible());
  EXPECT_FALSE(k.s().basketDonuts[0]->isVisible());
  EXPECT_EQ(k.s().moves, 1);
  // The same ring again: its tray place is empty and answers nothing.
  k.dragTo(kOnTray[1], kBasket);
  EXPECT_EQ(k.s().moves, 1);
  EXPECT_NE(k.s().basketDonuts[0]->tag(), 1);
  // Dropped beside the basket, a ring goes back to the tray.
  k.dragTo(kOnTray[0], {400, 650});
  EXPECT_TRUE(k.s().trayDonuts[0]->isVisible());
  EXPECT_NE(k.s().basketDonuts[0]->tag(), 1);
  EXPECT_EQ(k.s().basket->opacity(), DonutView::kUsed);
  k.dragTo(kOnTray[0], kBasket);
  k.dragTo(kOnTray[2], kBasket);
  EXPECT_EQ(k.s().moves, 0);
  EXPECT_EQ(k.s().basket->opacity(), DonutView::kReady);
  EXPECT_TRUE(k.handShown());
}

TEST(DonutFrying, TheStoveButtonAnswersOnlyOnceTheBasketIsDownAndNotWhileFrying) {
  Frying k;
  // Before the basket is lowered: nothing, not even with the basket full.
  k.h.tap(kStoveButton);
  k.fillBasket();
  const int taps = k.played("tap button.mp3");
  k.h.tap(kStoveButton);
  EXPECT_EQ(k.played("tap button.mp3"), taps);
  EXPECT_FALSE(k.s().fryParticles->isActive());

  k.h.tap(kBasketTap);
  EXPECT_EQ(k.played("tap button.mp3"), taps + 1);
  k.h.advance(0.5);
  k.h.tap(kStoveButton);  // the basket is still going down
  EXPECT_EQ(k.played("tap button.mp3"), taps + 1);
  k.h.advance(0.55);
  EXPECT_EQ(k.s().basket->position(), Vec2(658, 280));
  k.h.tap(kStoveButton);
  EXPECT_TRUE(k.s().fryParticles->isActive());
  EXPECT_EQ(k.s().stoveButton->picture(), "DonutView_StoveBtnON.png");
  EXPECT_EQ(k.s().stoveLight->picture(), "DonutView_StoveLightON.png");
  for (Sprite* p : k.s().progress) EXPECT_TRUE(p->isVisible());

  // While frying a tap does nothing.
  k.h.advance(1);
  EXPECT_EQ(k.s().basketDonuts[0]->picture(), "DonutViewDonut2.png");
  k.h.tap(kStoveButton);
  EXPECT_TRUE(k.s().fryParticles->isActive());
  EXPECT_EQ(k.played("tap button.mp3"), taps + 2);
  k.h.advance(1.7);
  EXPECT_EQ(k.s().basketDonuts[0]->picture(), "DonutViewDonut3.png");
  EXPECT_EQ(k.played("ovenend.mp3"), 0);
  k.h.advance(0.8);  // the arrow has run: 0.5 s + 3 s
  EXPECT_EQ(k.played("ovenend.mp3"), 1);
  EXPECT_EQ(k.s().stoveButton->opacity(), DonutView::kUsed);
  k.h.tap(kStoveButton);
  EXPECT_FALSE(k.s().fryParticles->isActive());
  EXPECT_EQ(k.s().stoveButton->picture(), "DonutView_StoveBtnOFF.png");
  k.h.tap(kStoveButton);  // off again does nothing
  EXPECT_EQ(k.played("tap button.mp3"), taps + 3);
}

TEST(DonutFrying, TheFriedDonutsComeOutOnlyAfterTheStoveIsOffAndTheBasketHasRisen) {
  Frying k;
  k.fillBasket();
  k.lowerAndFry();
  const Vec2 lowered[3] = {kInBasket[0] - Vec2{0, 130}, kInBasket[1] - Vec2{0, 130}, kInBasket[2] - Vec2{0, 130}};
  k.h.advance(1);
  k.press(lowered[0]);  // while frying
  EXPECT_FALSE(k.s().carryingFried);
  k.lift(lowered[0]);
  k.h.advance(2.6);
  k.h.tap(kStoveButton);
  k.h.advance(0.5);
  k.press(kInBasket[0] - Vec2{0, 65});  // the basket is on its way up
  EXPECT_FALSE(k.s().carryingFried);
  k.lift(kInBasket[0] - Vec2{0, 65});
  k.h.advance(0.55);
  EXPECT_TRUE(k.s().fried);
  for (Sprite* donut : k.s().basketDonuts) EXPECT_EQ(donut->picture(), "DonutViewDonut3.png");
  for (Sprite* p : k.s().progress) EXPECT_FALSE(p->isVisible());
  EXPECT_TRUE(k.handShown());
  for (int i : {2, 0, 1}) {
    k.dragTo(kInBasket[i], kTray);
    EXPECT_TRUE(k.s().trayDonuts[static_cast<size_t>(i)]->isVisible()) << i;
    EXPECT_EQ(k.s().trayDonuts[static_cast<size_t>(i)]->picture(), "DonutViewDonut3.png");
  }
  EXPECT_TRUE(k.nextShown());
}
