// The grown-ups' gate before the more-games page (and every link out): three digits as words,
// new each time; only the right three open the page, once; a wrong digit, the close button or
// the back key open nothing and leave the menu as it was; a child's touches reach nothing below.
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "game/screens/SettingPanel.h"
#include "tests/game/screens/PanelOverScreen.h"
#include "tests/game/screens/ParentalGateSupport.h"
#include "tests/support/GameHarness.h"

namespace {

using eng::Vec2;

// The in-game menu over a plain screen, opened, with the more-games button tapped.
struct GateOverMenu : PanelOverScreen {
  ParentalGate* gate = nullptr;

  GateOverMenu() {
    game.back();
    game.advance(0.3);
    game.ads().clearCalls();
    game.tap({1300, 200});  // more games
    gate = openGate(game);
  }
  int moreGamesOpened() const {
    auto calls = game.adMethods();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "moreApps"));
  }
  int wrongDigit() const { return (gate->answer()[0] + 1) % 10; }
};

TEST(ParentalGate, TheRightDigitsOpenTheLinkOnceAndTheMenuStays) {
  GateOverMenu g;
  ASSERT_NE(g.gate, nullptr) << "more games went out without the gate";
  EXPECT_EQ(g.moreGamesOpened(), 0);
  const auto answer = g.gate->answer();
  g.game.tap(keyAt(g.gate, answer[0]));
  g.game.tap(keyAt(g.gate, answer[1]));
  EXPECT_EQ(g.moreGamesOpened(), 0) << "opened before the third digit";
  g.game.tap(keyAt(g.gate, answer[2]));
  EXPECT_EQ(g.moreGamesOpened(), 1);
  EXPECT_EQ(openGate(g.game), nullptr);
  g.game.step();
  EXPECT_EQ(g.moreGamesOpened(), 1) << "the link opened more than once";
  EXPECT_TRUE(g.panel->isMenuOpen());
}

TEST(ParentalGate, AWrongDigitTheCloseButtonOrTheBackKeyOpenNothingAndReturnToTheMenu) {
  struct Way {
    const char* what;
    std::function<void(GateOverMenu&)> leave;
  };
  const Way ways[] = {
      {"a wrong first digit", [](GateOverMenu& g) { g.game.tap(keyAt(g.gate, g.wrongDigit())); }},
      {"a wrong last digit",
       [](GateOverMenu& g) {
         const auto a = g.gate->answer();
         g.game.tap(keyAt(g.gate, a[0]));
         g.game.tap(keyAt(g.gate, a[1]));
         g.game.tap(keyAt(g.gate, (a[2] + 5) % 10));
       }},
      {"the close button", [](GateOverMenu& g) { g.game.tap(testing_support::Harness::worldPosition(g.gate->closeButton())); }},
      {"the back key", [](GateOverMenu& g) { g.game.back(); }},
  };
  for (const auto& way : ways) {
    GateOverMenu g;
    ASSERT_NE(g.gate, nullptr) << way.what;
    way.leave(g);
    g.game.advance(0.3);
    EXPECT_EQ(openGate(g.game), nullptr) << way.what << ": the gate stayed";
    EXPECT_EQ(g.moreGamesOpened(), 0) << way.what << ": the link opened";
    EXPECT_TRUE(g.panel->isMenuOpen()) << way.what << ": the menu went";
  }
}

TEST(ParentalGate, AChildsTouchesReachNothingBelowIt) {
  GateOverMenu g;
  ASSERT_NE(g.gate, nullptr);
  for (Vec2 p : {Vec2{70, 618}, Vec2{1300, 500}, Vec2{1300, 200}, Vec2{50, 50}, Vec2{1380, 750}}) g.game.tap(p);
  EXPECT_EQ(openGate(g.game), g.gate);
  EXPECT_EQ(g.screenTouches, 0);
  EXPECT_EQ(g.moreGamesOpened(), 0);
  EXPECT_EQ(g.game.screen(), "Layer") << "a tap through the gate left the screen";
}

TEST(ParentalGate, TheWordsAreDrawnAnewEachTime) {
  eng::seedRandom(7);
  std::set<std::string> questions;
  for (int i = 0; i < 8; ++i) {
    GateOverMenu g;
    ASSERT_NE(g.gate, nullptr);
    const auto a = g.gate->answer();
    EXPECT_EQ(g.gate->question(), std::string(digitWord(a[0])) + ", " + digitWord(a[1]) + ", " + digitWord(a[2]));
    questions.insert(g.gate->question());
  }
  EXPECT_GT(questions.size(), 4u);
}

}  // namespace
