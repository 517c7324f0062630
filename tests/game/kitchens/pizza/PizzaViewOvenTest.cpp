// The pizza kitchen's oven: after the toppings the oven comes in, the pizza slides in from its
// peel, the door closes, the button bakes for 5 s and then takes the pizza out of the heat.
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "tests/game/kitchens/pizza/PizzaViewTestSupport.h"

using namespace eng;
using pizza_test::handSlides;
using Oven = pizza_test::LastLayer;

namespace {
constexpr Vec2 kOvenAt{997, 286};
}  // namespace

TEST(PizzaOven, TheNextButtonAfterTheToppingsSendsThePanelAwayAndBringsTheOven) {
  Oven k;
  k.openCategory(1);
  k.tapTopping(1);
  k.done();
  k.tapNext();
  k.h.advance(0.65);  // the press, then the panel leaves
  EXPECT_EQ(k.view->nextButton()->opacity(), 0);
  EXPECT_EQ(CountPizzaView, 6);
  ASSERT_TRUE(k.waitUntil([&] { return k.o().door->position() == kOvenAt; }, 2));
  EXPECT_GT(k.t().panel->position().x, 1400);
  EXPECT_EQ(k.o().oven->position(), kOvenAt);
  EXPECT_EQ(k.o().door->picture(), "PV_S7_OvnDoor_2.png");
  EXPECT_EQ(k.h.effectsPlayed().back(), "p10_door_open.mp3");
  EXPECT_EQ(k.t().peel->position(), Vec2(380, 236));
  EXPECT_EQ(k.t().base->position(), Vec2(380, 236));
  EXPECT_EQ(k.t().peel->opacity(), PizzaView::kReady);
  k.h.advance(0.3);
  EXPECT_TRUE(handSlides(k, {380, 236}, kOvenAt));
}

TEST(PizzaOven, APizzaDroppedBesideTheOvenSlidesBackToThePeelWithTheHint) {
  Oven k;
  k.openCategory(1);
  k.tapTopping(1);
  k.done();
  k.tapNext();
  ASSERT_TRUE(k.waitUntil([&] { return k.t().peel->opacity() == PizzaView::kReady; }, 3));
  k.h.drag({{380, 236}, {600, 600}}, 0.4);
  EXPECT_EQ(k.h.effectsPlayed().back(), "Panel Exit.mp3");
  EXPECT_EQ(k.t().peel->tag(), 0);
  EXPECT_EQ(k.t().base->localZOrder(), 10);  // lifted off the peel
  k.h.advance(0.55);
  EXPECT_EQ(k.t().base->position(), Vec2(380, 236));
  EXPECT_EQ(k.t().peel->position(), Vec2(380, 236));  // the peel never moved
  k.h.advance(0.3);
  EXPECT_TRUE(handSlides(k, {380, 236}, kOvenAt));
  EXPECT_EQ(k.o().door->opacity(), PizzaView::kUsed);
}

TEST(PizzaOven, ThePizzaGoesInTheDoorClosesAndTheButtonDoesNothingDuringTheBake) {
  Oven k;
  k.readyToBake();
  EXPECT_FLOAT_EQ(k.t().base->scale(), 0.5f);
  EXPECT_EQ(k.t().base->position(), Vec2(965, 301));
  EXPECT_EQ(k.t().base->localZOrder(), 1);
  EXPECT_EQ(k.o().door->picture(), "PV_S7_OvnDoor_1.png");
  EXPECT_EQ(k.hand()->position(), Vec2(1175, 300));  // the hand taps at the button

  k.h.tap(Oven::kOvenButton);
  EXPECT_EQ(k.o().button->picture(), "PV_S7_OvnBtn_2.png");
  EXPECT_EQ(k.o().light->picture(), "PV_S7_OvnLight_2.png");
  EXPECT_EQ(k.h.audioEvents().back().name, "Ovan.mp3");
  EXPECT_TRUE(k.h.audioEvents().back().loop);
  EXPECT_TRUE(k.o().glow->isRunningAction());
  // Pressing again during the 5 s does nothing.
  for (double t = 0.5; t < 4; t += 1) {
    k.h.advance(1);
    int taps = k.played("tap button.mp3");
    k.h.tap(Oven::kOvenButton);
    EXPECT_EQ(k.played("tap button.mp3"), taps) << t;
    EXPECT_FALSE(k.o().baked);
    EXPECT_EQ(CountPizzaView, 6);
  }
  ASSERT_TRUE(k.waitUntil([&] { return k.o().baked; }, 1));
  EXPECT_EQ(k.o().button->opacity(), PizzaView::kReady);
  EXPECT_EQ(k.view->nextButton()->opacity(), 0);

  k.h.tap(Oven::kOvenButton);
  EXPECT_EQ(CountPizzaView, 7);
  EXPECT_TRUE(k.nextReady());
  EXPECT_EQ(k.o().button->picture(), "PV_S7_OvnBtn_1.png");
  EXPECT_EQ(k.o().door->picture(), "PV_S7_OvnDoor_2.png");
  EXPECT_EQ(k.o().light->picture(), "PV_S7_OvnLight_1.png");
  EXPECT_FALSE(k.o().glow->isVisible());
  EXPECT_TRUE(k.t().smoke->isActive());
  bool stopped = false;
  for (auto& e : k.h.audioEvents()) stopped = stopped || e.kind == "stop-all";
  EXPECT_TRUE(stopped);
  // The same layer goes on: no new kitchen was built.
  EXPECT_EQ(k.current(), k.view);
}
