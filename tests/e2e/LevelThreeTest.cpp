// Level 3 through real touches: from the title screen through the supermarket and the donut
// kitchen's seven stages to the next shopping trip.
#include <gtest/gtest.h>

#include <optional>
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

// Every screen the game showed from the supermarket on, with the donut stage counter and
// whether a transition brought it in.
using Visit = testing_support::StageVisit;
struct Recorder : testing_support::LevelRecorder {
  explicit Recorder(GameHarness& h)
      : LevelRecorder(h, "DonutView", [this](const testing_support::Arrival& a) -> std::optional<Visit> {
          shopping = shopping || a.screen == "ShopingView";
          if (!shopping) return std::nullopt;
          return Visit{a.screen, DonutSubView, a.transition};
        }) {}
  bool shopping = false;  // from the supermarket on
};

}  // namespace

TEST(LevelThree, TheAutoplayPlaysTheDonutsFromTheTitleScreenToTheNextShoppingTrip) {
  GameHarness h;
  Recorder rec{h};
  autoplay::Result result = testing_support::playLevel(rec, 3, "DonutView");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.levelsFinished, 1);

  // The supermarket, the loading screen, then stages 1 and 2 straight on, the loading screen
  // before stages 3 and 6, and the next shopping trip after the decorating.
  const std::vector<Visit> expected = {
      {"ShopingView", 1, true},   {"LoadingScreen", 1, true}, {"DonutView", 1, false},    {"DonutView", 2, false},
      {"LoadingScreen", 3, true}, {"DonutView", 3, false},    {"DonutView", 4, false},    {"DonutView", 5, false},
      {"LoadingScreen", 6, true}, {"DonutView", 6, false},    {"DonutView", 7, false},    {"ShopingView", 7, true}};
  EXPECT_EQ(rec.visits, expected);
  EXPECT_EQ(whichLevel, 4);
  EXPECT_TRUE(rec.shoppingNextWhenTheKitchenWent) << "the finished donuts send the panel's next button to the shops";
  EXPECT_EQ(FruitId, 4) << "the fruit the autoplay chose";
  EXPECT_EQ(h.screen(), "ShopingView");
  EXPECT_EQ(eng::Assets::instance().missing(), std::vector<std::string>{});
}
