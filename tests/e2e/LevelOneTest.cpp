// Level 1 through real touches: the sweet cake kitchen's sub-views on their own, and the whole
// level from the title screen to the next shopping trip.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "autoplay/Autoplay.h"
#include "autoplay/Players.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/UserSettings.h"
#include "game/GlobalVariables.h"
#include "game/kitchens/sweetcake/SweetCakeView.h"
#include "tests/support/GameHarness.h"
#include "tests/e2e/LevelPlaythrough.h"
#include "tests/support/ScreenRecorder.h"

using testing_support::GameHarness;

namespace {

// Every screen the game showed, in order, with the sweet cake sub-view and whether a
// transition brought it in.
using Visit = testing_support::StageVisit;
struct Recorder : testing_support::LevelRecorder {
  explicit Recorder(GameHarness& h)
      : LevelRecorder(h, "SweetCakeView",
                      [](const testing_support::Arrival& a) { return Visit{a.screen, SCV_WhichView, a.transition}; }) {}
};

// Names the game asked for that exist nowhere. The sound files are in Resources/ now, so
// sounds are checked as well.
std::vector<std::string> missingFiles() { return eng::Assets::instance().missing(); }

// The layer colours the autoplay chose, from its log.
std::map<int, int> chosenLayerColours(const GameHarness& h) {
  std::map<int, int> chosen;
  for (const std::string& line : h.logTexts("autoplay")) {
    std::istringstream in(line);
    std::string sweet, cake, layerWord, colourWord;
    int layer = 0, colour = 0;
    if (in >> sweet >> cake >> layerWord >> layer >> colourWord >> colour && sweet == "sweet" &&
        layerWord == "layer" && colourWord == "colour")
      chosen[layer] = colour;
  }
  return chosen;
}

}  // namespace

TEST(LevelOne, TheAutoplayPlaysButterOvenAndBatterIntoTheColouringStage) {
  GameHarness h;
  whichLevel = 1;
  SCV_WhichView = 1;
  eng::Director::instance().replaceScene(SweetCakeView::createScene());
  Recorder rec{h};
  rec.step();
  autoplay::Driver driver([&] { rec.step(); });
  autoplay::Goal goal;
  auto kitchen = autoplay::playerFor("SweetCakeView");
  auto loading = autoplay::playerFor("LoadingScreen");
  ASSERT_TRUE(kitchen && loading);

  for (int call = 0; call < 8 && !(h.screen() == "SweetCakeView" && SCV_WhichView == 4); ++call) {
    driver.waitUntil([&] { return !driver.inTransition(); }, 3);
    auto& player = h.screen() == "LoadingScreen" ? loading : kitchen;
    ASSERT_EQ(player->play(driver, goal), "") << "on " << h.screen();
  }
  driver.waitUntil([&] { return !driver.inTransition(); }, 3);
  EXPECT_EQ(rec.visits, (std::vector<Visit>{{"SweetCakeView", 1, false},
                                            {"SweetCakeView", 2, false},
                                            {"LoadingScreen", 3, true},
                                            {"SweetCakeView", 3, false},
                                            {"SweetCakeView", 4, false}}));
  EXPECT_EQ(missingFiles(), std::vector<std::string>{});
}

TEST(LevelOne, TheAutoplayPlaysTheLevelFromTheTitleScreenToTheNextShoppingTrip) {
  GameHarness h;
  Recorder rec{h};
  autoplay::Result result = testing_support::playLevel(rec, 1, "SweetCakeView");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.levelsFinished, 1);

  // What a parent would check: the cake's colours are the ones chosen, the game moved on to
  // level 2's shopping, and nothing the game asked for was missing.
  std::map<int, int> chosen = chosenLayerColours(h);
  ASSERT_EQ(chosen.size(), 3u);
  for (int layer = 1; layer <= 3; ++layer) {
    ASSERT_TRUE(eng::userSettings().has(cakeColorKey(layer))) << layer;
    EXPECT_EQ(eng::userSettings().getInt(cakeColorKey(layer)), chosen[layer]) << layer;
  }
  EXPECT_EQ(whichLevel, 2);
  // The finished kitchen sends the panel's next button to the shops (the supermarket itself
  // clears the flag again as soon as it is built).
  EXPECT_TRUE(rec.shoppingNextWhenTheKitchenWent);
  ASSERT_GE(rec.visits.size(), 2u);
  EXPECT_EQ(rec.visits[rec.visits.size() - 2].screen, "SweetCakeView");
  EXPECT_EQ(rec.visits.back().screen, "ShopingView");
  EXPECT_EQ(h.screen(), "ShopingView");
  EXPECT_EQ(missingFiles(), std::vector<std::string>{});
}
