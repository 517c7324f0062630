// The in-game menu of the completion panel: the menu button, the back key and the close button
// open and close it, and while it is open the screen below gets no touch.
#include <gtest/gtest.h>

#include "game/screens/SettingPanel.h"
#include "tests/game/screens/PanelOverScreen.h"

namespace {

using eng::Vec2;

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
