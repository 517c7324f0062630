// The in-game menu of the completion panel: the menu button, the back key and the close button
// open and close it, and while it is open the screen below gets no touch.
#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "game/screens/SettingPanel.h"
#include "tests/support/GameHarness.h"

namespace {

using eng::Vec2;

// A screen under the panel that counts the touches that reach it.
struct PanelOverScreen {
  testing_support::GameHarness game;
  SettingPanel* panel = nullptr;
  int screenTouches = 0;

  explicit PanelOverScreen(eng::Size window) : game(window) {
    auto scene = eng::Scene::create();
    auto screen = eng::Layer::create();
    auto listener = std::make_shared<eng::TouchListener>();
    listener->onBegan = [this](const eng::Touch&) { return ++screenTouches, true; };
    screen->addTouchListener(listener);
    auto p = SettingPanel::create();
    panel = p.get();
    screen->addChild(p, 50);
    scene->addChild(screen);
    game.run(scene);
    game.step(2);
  }
  Vec2 menuButton() const { return panel->menuButton()->position(); }
  // Lets the pop-up's 0.2 s scale run out.
  void settle() { game.advance(0.3); }
  bool popupShows() const { return panel->popup()->scaleX() > 0.9f; }
};

TEST(SettingPanelMenu, TheMenuButtonOpensAndClosesThePopupInEitherOrientation) {
  for (eng::Size window : {eng::Size{1400, 768}, eng::Size{768, 1400}}) {
    PanelOverScreen s(window);
    s.game.tap(s.menuButton());
    s.settle();
    ASSERT_TRUE(s.panel->isMenuOpen()) << window.width;
    EXPECT_TRUE(s.popupShows());

    s.game.tap(s.menuButton());  // the blocker covers the whole screen, the menu button too
    s.settle();
    EXPECT_FALSE(s.panel->isMenuOpen()) << window.width << ": the menu button did not close the menu";
    EXPECT_FALSE(s.popupShows());

    s.game.tap(s.menuButton());
    s.settle();
    EXPECT_TRUE(s.panel->isMenuOpen()) << window.width << ": a third tap did not open it again";
  }
}

TEST(SettingPanelMenu, WhileOpenTheScreenBelowGetsNoTouchAndTheOtherWaysStillClose) {
  PanelOverScreen s({1400, 768});
  s.game.tap({700, 300});
  EXPECT_EQ(s.screenTouches, 1) << "a closed menu keeps nothing from the screen";

  s.game.back();
  s.settle();
  ASSERT_TRUE(s.panel->isMenuOpen());
  s.game.tap({700, 300});
  s.game.tap({400, 600});
  s.game.tap(s.menuButton());
  s.settle();
  EXPECT_EQ(s.screenTouches, 1) << "a touch went through the open menu";
  EXPECT_FALSE(s.panel->isMenuOpen());

  s.game.back();
  s.settle();
  Vec2 close;
  for (auto& child : s.panel->popup()->children())
    if (child->tag() == SettingPanel::kClose) close = child->position();
  s.game.tap(close);
  s.settle();
  EXPECT_FALSE(s.panel->isMenuOpen()) << "the close button";
  s.game.back();
  s.settle();
  s.game.back();
  s.settle();
  EXPECT_FALSE(s.panel->isMenuOpen()) << "the back key";
}

}  // namespace
