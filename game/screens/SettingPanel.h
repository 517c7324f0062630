#pragma once
// The completion panel over every kitchen and the supermarket: the in-game menu (a button and
// the back key open a pop-up with level select, more games and close) and the next button that
// the screen shows when the dish or the shopping is done.
#include <memory>

#include "engine/Button.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

class SettingPanel : public eng::Layer {
 public:
  enum ButtonTag { kLevelSelect = 1, kMoreGames = 2, kClose = 3 };
  // Above the pop-up (z 50): the menu button's touches are answered before the blocker's.
  static constexpr int kMenuButtonZ = 60;

  static std::shared_ptr<SettingPanel> create();
  bool init() override;

  // Release of a pop-up button; acts only on the end of the touch.
  void OnButtonClick(eng::Button* button, eng::TouchEventKind kind);
  void openPopup();
  void closePopup();

  bool isMenuOpen() const { return menuOpen_; }
  eng::Layer* popup() const { return popup_; }
  eng::Sprite* menuButton() const { return menuButton_; }
  eng::Sprite* nextButton() const { return nextButton_; }
  eng::Button* blocker() const { return blocker_; }

 private:
  bool onTouchBegan(const eng::Touch& touch);
  bool onMenuButtonTouch(const eng::Touch& touch);
  bool onMenuButton(eng::Vec2 panelPoint) const;
  void onKeyReleased(eng::KeyCode key);
  void goNext();

  eng::Layer* popup_ = nullptr;
  eng::Button* blocker_ = nullptr;
  eng::Button* levelSelectButton_ = nullptr;
  eng::Button* moreGamesButton_ = nullptr;
  eng::Button* closeButton_ = nullptr;
  eng::Sprite* menuButton_ = nullptr;
  eng::Sprite* nextButton_ = nullptr;
  bool menuOpen_ = false;
  eng::Vec2 touchPoint;
};
