// The grown-ups' gate before the more-games page (and every link out): three digits as words,
// new each time; only the right three open the page, once; a wrong digit, the close button or
// the back key open nothing and leave the menu as it was; a child's touches reach nothing below.
#include <gtest/gtest.h>

#include <set>

#include "engine/Layer.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/screens/SettingPanel.h"
#include "tests/game/screens/ParentalGateSupport.h"
#include "tests/support/GameHarness.h"

namespace {

using eng::Vec2;

// The in-game menu over a plain screen, opened, with the more-games button tapped.
struct GateOverMenu {
  testing_support::GameHarness h;
  SettingPanel* panel = nullptr;
  int screenTouches = 0;
  ParentalGate* gate = nullptr;

  GateOverMenu() {
    auto scene = eng::Scene::create();
    auto screen = eng::Layer::create();
    auto listener = std::make_shared<eng::TouchListener>();
    listener->onBegan = [this](const eng::Touch&) { return ++screenTouches, true; };
    screen->addTouchListener(listener);
    auto p = SettingPanel::create();
    panel = p.get();
    screen->addChild(p, 50);
    scene->addChild(screen);
    h.run(scene);
    h.step(2);
    h.back();
    h.advance(0.3);
    h.ads().clearCalls();
    h.tap({1300, 200});  // more games
    gate = openGate(h);
  }
  int moreGamesOpened() const {
    auto calls = h.adMethods();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "moreApps"));
  }
  int wrongDigit() const { return (gate->answer()[0] + 1) % 10; }
};

TEST(ParentalGate, TheRightDigitsOpenTheLinkOnceAndTheMenuStays) {
  GateOverMenu g;
  ASSERT_NE(g.gate, nullptr) << "more games went out without the gate";
  EXPECT_EQ(g.moreGamesOpened(), 0);
  const auto answer = g.gate->answer();
  g.h.tap(keyAt(g.gate, answer[0]));
  g.h.tap(keyAt(g.gate, answer[1]));
  EXPECT_EQ(g.moreGamesOpened(), 0) << "opened before the third digit";
  g.h.tap(keyAt(g.gate, answer[2]));
  EXPECT_EQ(g.moreGamesOpened(), 1);
  EXPECT_EQ(openGate(g.h), nullptr);
  g.h.step();
  EXPECT_EQ(g.moreGamesOpened(), 1) << "the link opened more than once";
  EXPECT_TRUE(g.panel->isMenuOpen());
}

TEST(ParentalGate, AWrongDigitTheCloseButtonOrTheBackKeyOpenNothingAndReturnToTheMenu) {
  struct Way {
    const char* what;
    std::function<void(GateOverMenu&)> leave;
  };
  const Way ways[] = {
      {"a wrong first digit", [](GateOverMenu& g) { g.h.tap(keyAt(g.gate, g.wrongDigit())); }},
      {"a wrong last digit",
       [](GateOverMenu& g) {
         const auto a = g.gate->answer();
         g.h.tap(keyAt(g.gate, a[0]));
         g.h.tap(keyAt(g.gate, a[1]));
         g.h.tap(keyAt(g.gate, (a[2] + 5) % 10));
       }},
      {"the close button", [](GateOverMenu& g) { g.h.tap(testing_support::Harness::worldPosition(g.gate->closeButton())); }},
      {"the back key", [](GateOverMenu& g) { g.h.back(); }},
  };
  for (const auto& way : ways) {
    GateOverMenu g;
    ASSERT_NE(g.gate, nullptr) << way.what;
    way.leave(g);
    g.h.advance(0.3);
    EXPECT_EQ(openGate(g.h), nullptr) << way.what << ": the gate stayed";
    EXPECT_EQ(g.moreGamesOpened(), 0) << way.what << ": the link opened";
    EXPECT_TRUE(g.panel->isMenuOpen()) << way.what << ": the menu went";
  }
}

TEST(ParentalGate, AChildsTouchesReachNothingBelowIt) {
  GateOverMenu g;
  ASSERT_NE(g.gate, nullptr);
  for (Vec2 p : {Vec2{70, 618}, Vec2{1300, 500}, Vec2{1300, 200}, Vec2{50, 50}, Vec2{1380, 750}}) g.h.tap(p);
  EXPECT_EQ(openGate(g.h), g.gate);
  EXPECT_EQ(g.screenTouches, 0);
  EXPECT_EQ(g.moreGamesOpened(), 0);
  EXPECT_EQ(g.h.screen(), "Layer") << "a tap through the gate left the screen";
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
