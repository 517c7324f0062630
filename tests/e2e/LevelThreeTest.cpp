// Level 3 through real touches: from the title screen through the supermarket and the donut
// kitchen's seven stages to the next shopping trip.
#include <gtest/gtest.h>

#include <optional>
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

// Every screen the game showed from the supermarket on, with the donut stage counter and
// whether a transition brought it in.
struct Visit {
  std::string screen;
  int stage;
  bool transition;
  bool operator==(const Visit&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Visit& v) {
  return os << v.screen << "(" << v.stage << (v.transition ? ", through a transition)" : ")");
}

struct Recorder : testing_support::ScreenRecorder<Visit> {
  explicit Recorder(GameHarness& h)
      : ScreenRecorder(h, [this](const testing_support::Arrival& a) -> std::optional<Visit> {
          shopping = shopping || a.screen == "ShopingView";
          if (!shopping) return std::nullopt;
          return Visit{a.screen, DonutSubView, a.transition};
        }) {
    beforeEachFrameOn("DonutView", [this] { shoppingNextWhenTheKitchenWent = isShoppingView; });
  }
  bool shopping = false;  // from the supermarket on
  bool shoppingNextWhenTheKitchenWent = false;
};

}  // namespace

TEST(LevelThree, TheAutoplayPlaysTheDonutsFromTheTitleScreenToTheNextShoppingTrip) {
  for (const char* screen : {"MainScreen", "Level_Screen", "ShopingView", "LoadingScreen", "DonutView"})
    ASSERT_TRUE(autoplay::playerFor(screen)) << "no autoplay for " << screen;
  GameHarness h;
  Recorder rec{h};
  autoplay::Driver driver([&] { rec.step(); });
  autoplay::Result result = autoplay::run(driver, 3, 3);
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
