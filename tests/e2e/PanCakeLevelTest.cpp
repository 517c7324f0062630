// Level 5 through real touches: the pancake kitchen's five sub-views one after another, from
// the butter to the decorated stack, and on through the completion panel to the level select.
#include <gtest/gtest.h>

#include "autoplay/Players.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/UserSettings.h"
#include "game/GlobalVariables.h"
#include "game/kitchens/pancake/FryingStage.h"
#include "game/kitchens/pancake/PanCakeView.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenRecorder.h"

using testing_support::GameHarness;

namespace {
// Compared whole through the defaulted equality, so a right screen with a wrong stage counter
// fails the visits check just as a wrong screen does.
struct Visit {
  std::string screen;
  int stage;  // PCV_WhichView when the screen came
  bool operator==(const Visit&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Visit& v) { return os << v.screen << "(" << v.stage << ")"; }
}  // namespace

// The test starts inside the kitchen, so both globals are set before the scene is made, and the
// recorder is built after the scene is put in place.
TEST(PanCakeLevel, TheAutoplayFriesFourPancakesDecoratesThemAndEndsTheGameOnTheLevelSelect) {
  GameHarness h;
  whichLevel = 5;
  PCV_WhichView = 1;
  eng::Director::instance().replaceScene(PanCakeView::createScene());
  testing_support::ScreenRecorder<Visit> rec(h, [](const testing_support::Arrival& a) { return Visit{a.screen, PCV_WhichView}; });
  // The plated count can be read only while stage 4 is up, so the frame call-back keeps the
  // highest value seen for the check at the end.
  int platedMost = 0;
  autoplay::Driver driver([&] {
    rec.step();
    if (auto* kitchen = h.screen() == "PanCakeView" ? dynamic_cast<PanCakeView*>(h.scene()->children().front().get())
                                                     : nullptr;
        kitchen && kitchen->stageNumber() == 4)
      platedMost = std::max(platedMost, kitchen->stageOf<pancake::FryingStage>()->view().plated());
  });
  driver.frames();
  autoplay::Goal goal{5, 5, 5};
  auto kitchen = autoplay::playerFor("PanCakeView");
  auto loading = autoplay::playerFor("LoadingScreen");
  ASSERT_TRUE(kitchen && loading);

  // One play call may cover only part of the road, so the player is picked again from the screen
  // now showing. The cap of 10 calls ends the loop if the level select is not reached.
  for (int call = 0; call < 10 && h.screen() != "Level_Screen"; ++call) {
    // The screen must have settled before its name chooses the player.
    driver.waitUntil([&] { return !driver.inTransition(); }, 3);
    auto& player = h.screen() == "LoadingScreen" ? loading : kitchen;
    ASSERT_EQ(player->play(driver, goal), "") << "on " << h.screen() << " at stage " << PCV_WhichView;
  }
  driver.waitUntil([&] { return !driver.inTransition(); }, 3);
  // The counter already reads 3 on the first loading screen, so it moves on before that screen
  // comes. It stays 5 on the second one and is back at 1 on the level select.
  EXPECT_EQ(rec.visits, (std::vector<Visit>{{"PanCakeView", 1},
                                        {"PanCakeView", 2},
                                        {"LoadingScreen", 3},
                                        {"PanCakeView", 3},
                                        {"PanCakeView", 4},
                                        {"PanCakeView", 5},
                                        {"LoadingScreen", 5},
                                        {"Level_Screen", 1}}));
  EXPECT_EQ(platedMost, 4);
  EXPECT_EQ(whichLevel, 0);
  EXPECT_TRUE(eng::userSettings().getBool(levelOpenKey(5), false));
  EXPECT_EQ(eng::Assets::instance().missing(), std::vector<std::string>{});
}
