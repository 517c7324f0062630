// Level 2 through real touches: from the title screen through the supermarket and the pizza
// kitchen's seven stages to the next shopping trip.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "autoplay/Autoplay.h"
#include "autoplay/Players.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "game/GlobalVariables.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenRecorder.h"

using testing_support::GameHarness;

namespace {

// A screen the game showed, with the pizza kitchen's stage counter when it came in.
struct Visit {
  std::string screen;
  int pizzaStage;
  bool operator==(const Visit&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Visit& v) { return os << v.screen << "(" << v.pizzaStage << ")"; }

struct Recorder : testing_support::ScreenRecorder<Visit> {
  explicit Recorder(GameHarness& h)
      : ScreenRecorder(h, [](const testing_support::Arrival& a) { return Visit{a.screen, CountPizzaView}; }) {
    beforeEachFrameOn("PizzaView", [this] {
      shoppingNextWhenTheKitchenWent = isShoppingView;
      if (stagesSeen.empty() || stagesSeen.back() != CountPizzaView) stagesSeen.push_back(CountPizzaView);
    });
  }
  std::vector<int> stagesSeen;  // CountPizzaView whenever it changed in the kitchen
  bool shoppingNextWhenTheKitchenWent = false;
};

}  // namespace

TEST(LevelTwo, TheAutoplayPlaysThePizzaLevelFromTheTitleScreenToTheNextShoppingTrip) {
  for (const char* screen : {"MainScreen", "Level_Screen", "ShopingView", "LoadingScreen", "PizzaView"})
    ASSERT_TRUE(autoplay::playerFor(screen)) << "no autoplay for " << screen;
  GameHarness h;
  Recorder rec{h};
  autoplay::Driver driver([&] { rec.step(); });
  autoplay::Result result = autoplay::run(driver, 2, 2);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.levelsFinished, 1);

  // Every stage in order; 2 -> 3 and 5 -> 6 through the loading screen; 7 in stage 6's layer.
  const std::vector<Visit> expected{{"MainScreen", 1},  {"Level_Screen", 1},  {"ShopingView", 1},
                                    {"LoadingScreen", 1}, {"PizzaView", 1},   {"PizzaView", 2},
                                    {"LoadingScreen", 3}, {"PizzaView", 3},   {"PizzaView", 4},
                                    {"PizzaView", 5},   {"LoadingScreen", 6}, {"PizzaView", 6},
                                    {"ShopingView", 7}};
  EXPECT_EQ(rec.visits, expected);
  EXPECT_EQ(rec.stagesSeen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

  // Where the finished level leads: the shops for level 3.
  EXPECT_EQ(whichLevel, 3);
  EXPECT_TRUE(rec.shoppingNextWhenTheKitchenWent);
  EXPECT_EQ(h.screen(), "ShopingView");
  // No picture, sound or particle file the game asked for was missing.
  EXPECT_EQ(eng::Assets::instance().missing(), std::vector<std::string>{});
}
