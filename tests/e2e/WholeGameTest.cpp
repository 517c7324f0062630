// The whole game through real touches: from the title screen through the five levels in order
// to the level select, with the ad service scripted so that levels 4 and 5 start locked and are
// opened by rewarded videos. After every level: where the game goes next, what is stored, and
// that no picture, sound or particle file the game asked for was missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/Autoplay.h"
#include "autoplay/Players.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/UserSettings.h"
#include "game/GlobalVariables.h"
#include "game/screens/Level_Screen.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

constexpr int kLevels = 5;
const char* const kKitchen[kLevels + 1] = {"", "SweetCakeView", "PizzaView", "DonutView", "BurgerViewNew", "PanCakeView"};

// Levels whose kitchens other engineers are still building: the game is played in the runs of
// levels in between, each from the title screen. Empty once every kitchen is on main.
const std::set<int> kStillBeingBuilt = {};

// What the game looked like at the moment a kitchen finished its dish.
struct LevelEnd {
  int level = 0;  // the kitchen's level
  std::string kitchen;
  int whichLevel = 0;
  bool isShoppingView = false;
  bool open[kLevels + 1] = {};
  int cakeColoursStored = 0;
  std::vector<std::string> missing;
};

struct Game {
  GameHarness h;
  autoplay::Driver driver{[this] { step(); }};
  std::vector<LevelEnd> ends;
  int whichLevelBefore = whichLevel;

  Game() {
    driver.scriptAds([](eng::RewardedVideoEvent event) { eng::RecordingAdService::fire(event); });
  }

  static int levelOf(const std::string& screen) {
    for (int n = 1; n <= kLevels; ++n)
      if (screen == kKitchen[n]) return n;
    return 0;
  }

  // One frame; a kitchen that moves whichLevel on has finished its dish.
  void step() {
    h.step();
    if (whichLevel == whichLevelBefore) return;
    whichLevelBefore = whichLevel;
    const int level = levelOf(h.screen());
    if (level == 0) return;  // the level select choosing a level
    LevelEnd end;
    end.level = level;
    end.kitchen = h.screen();
    end.whichLevel = whichLevel;
    end.isShoppingView = isShoppingView;
    for (int n = 1; n <= kLevels; ++n) end.open[n] = eng::userSettings().getBool(levelOpenKey(n), false);
    for (int layer = 1; layer <= 3; ++layer) end.cakeColoursStored += eng::userSettings().has(cakeColorKey(layer));
    end.missing = eng::Assets::instance().missing();
    ends.push_back(end);
  }

  int rewardedVideosShown() const {
    auto calls = h.adMethods();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "RewardVideoAD"));
  }
};

// Runs of levels that can be played now: {1, 1}, {5, 5}, ... or {1, 5} once all are there.
std::vector<std::pair<int, int>> playableRuns() {
  std::vector<std::pair<int, int>> runs;
  for (int n = 1; n <= kLevels; ++n) {
    if (kStillBeingBuilt.count(n)) continue;
    if (!runs.empty() && runs.back().second == n - 1)
      runs.back().second = n;
    else
      runs.push_back({n, n});
  }
  return runs;
}

// Levels 1 to 3 are open from the start; a run opens the locked levels it plays by video.
bool openInRun(int level, int first, int last) { return level <= 3 || (level >= first && level <= last); }

std::string describe(const std::vector<std::pair<int, int>>& runs) {
  std::ostringstream out;
  for (auto [first, last] : runs) out << " " << first << "-" << last;
  return out.str();
}

}  // namespace

TEST(WholeGame, TheLevelSelectOpensTheLockedLevelsByRewardedVideosBeforeTheFirstLevel) {
  Game g;
  g.driver.adEvent(eng::RewardedVideoEvent::Loaded);
  auto title = autoplay::playerFor("MainScreen");
  auto levels = autoplay::playerFor("Level_Screen");
  ASSERT_TRUE(title && levels);
  autoplay::Goal goal{1, 5, 1};
  ASSERT_EQ(title->play(g.driver, goal), "");
  ASSERT_TRUE(g.h.waitForScreen("Level_Screen", 3));
  auto* select = dynamic_cast<Level_Screen*>(g.h.scene()->children().front().get());
  ASSERT_NE(select, nullptr);
  EXPECT_TRUE(select->isLocked(4));
  EXPECT_TRUE(select->isLocked(5));
  EXPECT_FALSE(select->isLocked(3));

  ASSERT_EQ(levels->play(g.driver, goal), "");
  EXPECT_EQ(g.rewardedVideosShown(), 2);
  EXPECT_TRUE(eng::userSettings().getBool(levelOpenKey(4), false));
  EXPECT_TRUE(eng::userSettings().getBool(levelOpenKey(5), false));
  EXPECT_EQ(whichLevel, 1);  // and then the first level was started
  EXPECT_TRUE(g.h.waitForScreen("ShopingView", 3));
}

TEST(WholeGame, PlaysEveryLevelInOrderFromTheTitleScreenToTheLevelSelect) {
  for (const char* screen : {"MainScreen", "Level_Screen", "ShopingView", "LoadingScreen"})
    ASSERT_TRUE(autoplay::playerFor(screen)) << "no autoplay for " << screen;
  const auto runs = playableRuns();
  if (!kStillBeingBuilt.empty())
    std::cout << "[ whole game ] levels still being built are left out; played from the title screen:"
              << describe(runs) << "\n";

  for (auto [first, last] : runs) {
    SCOPED_TRACE("levels " + std::to_string(first) + " to " + std::to_string(last));
    Game g;
    autoplay::Result result = autoplay::run(g.driver, first, last);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.levelsFinished, last - first + 1);

    // The locked levels of the run were opened by one rewarded video each, before it began.
    int locked = 0;
    for (int n = std::max(first, 4); n <= last; ++n) ++locked;
    EXPECT_EQ(g.rewardedVideosShown(), locked);

    ASSERT_EQ(static_cast<int>(g.ends.size()), last - first + 1);
    for (int i = 0; i < static_cast<int>(g.ends.size()); ++i) {
      const LevelEnd& end = g.ends[i];
      const int level = first + i;
      SCOPED_TRACE("after level " + std::to_string(level));
      EXPECT_EQ(end.level, level) << end.kitchen;
      EXPECT_EQ(end.whichLevel, level < kLevels ? level + 1 : 0);
      EXPECT_EQ(end.isShoppingView, level < kLevels);  // the next shopping trip, or the level list
      for (int n = 1; n <= kLevels; ++n) EXPECT_EQ(end.open[n], openInRun(n, first, last)) << "level key " << n;
      EXPECT_EQ(end.cakeColoursStored, first == 1 ? 3 : 0);
      EXPECT_EQ(end.missing, std::vector<std::string>{});
    }

    if (last == kLevels) {
      // The end of the game: back on the level select, every level of the run open.
      EXPECT_EQ(g.h.screen(), "Level_Screen");
      EXPECT_EQ(whichLevel, 0);
      auto* select = dynamic_cast<Level_Screen*>(g.h.scene()->children().front().get());
      ASSERT_NE(select, nullptr);
      for (int n = 1; n <= kLevels; ++n) EXPECT_EQ(select->isLocked(n), !openInRun(n, first, last)) << n;
    } else {
      EXPECT_EQ(g.h.screen(), "ShopingView");
      EXPECT_EQ(whichLevel, last + 1);
    }
    EXPECT_EQ(eng::Assets::instance().missing(), std::vector<std::string>{});
    // Every picture the run asked for has its art: none was drawn as its labelled box.
    if (std::filesystem::exists(eng::Assets::instance().artFolder() / "report.txt")) {
      EXPECT_EQ(eng::Assets::instance().fallbacks(), std::vector<std::string>{}) << "pictures without art rows (docs/art.md)";
    }
  }
}
