// Level 2 through real touches: from the title screen through the supermarket and the pizza
// kitchen's seven stages to the next shopping trip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/Autoplay.h"
#include "autoplay/Players.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "game/GlobalVariables.h"
#include "tests/support/GameHarness.h"
#include "tests/e2e/LevelPlaythrough.h"
#include "tests/support/ScreenRecorder.h"

using testing_support::GameHarness;

namespace {

// A screen the game showed, with the pizza kitchen's stage counter when it came in.
using Visit = testing_support::StageVisit;
struct Recorder : testing_support::LevelRecorder {
  explicit Recorder(GameHarness& h)
      : LevelRecorder(h, "PizzaView", [](const testing_support::Arrival& a) { return Visit{a.screen, CountPizzaView}; }) {
    beforeEachFrameOn("PizzaView", [this] {
      if (stagesSeen.empty() || stagesSeen.back() != CountPizzaView) stagesSeen.push_back(CountPizzaView);
    });
  }
  std::vector<int> stagesSeen;  // CountPizzaView whenever it changed in the kitchen
};

}  // namespace

TEST(LevelTwo, TheAutoplayPlaysThePizzaLevelFromTheTitleScreenToTheNextShoppingTrip) {
  GameHarness h;
  Recorder rec{h};
  autoplay::Result result = testing_support::playLevel(rec, 2, "PizzaView");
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
