// The autoplay in the pizza kitchen, headless, through real touches.
#include <gtest/gtest.h>

#include <algorithm>

#include "autoplay/Players.h"
#include "engine/Director.h"
#include "game/GlobalVariables.h"
#include "game/kitchens/pizza/PizzaView.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

TEST(PizzaPlayer, MakesTheDoughAndReachesTheRollingStage) {
  GameHarness h;
  whichLevel = 2;
  CountPizzaView = 1;
  eng::Director::instance().replaceScene(PizzaView::createScene());
  h.step();
  auto player = autoplay::playerFor("PizzaView");
  ASSERT_NE(player, nullptr);
  autoplay::Driver driver([&] { h.step(); });
  autoplay::Goal goal{2, 2, 2};
  EXPECT_EQ(player->play(driver, goal), "");
  EXPECT_EQ(CountPizzaView, 2);
  EXPECT_EQ(h.screen(), "PizzaView");
  EXPECT_FALSE(eng::Director::instance().isInTransition());
  auto played = h.effectsPlayed();
  EXPECT_EQ(std::count(played.begin(), played.end(), "Panel Exit.mp3"), 0) << "a tool went back home";
  // Not a second stage 1: the bowl is gone with the old kitchen.
  EXPECT_EQ(h.findByPicture("PV_MainBowl_1.png"), nullptr);
}
