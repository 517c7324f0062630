#pragma once
// The level select: five level buttons (1 sweet cake, 2 pizza, 3 donut, 4 burger, 5 pancake).
// An open level starts at once (interstitial, then the supermarket). Once a rewarded video has
// loaded in this process, a level not yet opened carries a video badge; tapping it opens a
// pop-up offering a video, and a video watched to the end opens that level for good.
//
// The screen is the rewarded-video listener while a video it asked for is pending. The reward
// callback may come from any thread: it only raises the shared isVideoWatch flag, which the
// main-thread poll (CheckReward) turns into an opened level.
#include <array>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "game/PlinkadRewardListener.h"

namespace eng {
class ParticleSystem;
}

class Level_Screen : public eng::Layer, public PlinkadRewardListener {
 public:
  static constexpr int kLevels = 5;

  static eng::ScenePtr createScene();
  Level_Screen() = default;
  // Unregisters the screen as the listener first, so a callback from another thread cannot
  // reach a screen that is being destroyed.
  ~Level_Screen() override;
  bool init() override;

  // Listener callbacks (any thread). Only the earned reward does anything.
  void onRewardAdLoaded() override {}
  void onRewardAdFailedToLoad() override {}
  void onUserEarnedReward() override;

  // Every 0.1 s: a watched video opens the level it was watched for.
  void CheckReward();
  // Every 1 s: a ripple over the level buttons.
  void IdleEffect();
  // Starts `whichLevel`: ad calls, then the supermarket.
  void Redirect();
  // Back to the title screen.
  void HomeRedirect();

  // What tests and the autoplay look at.
  eng::Sprite* levelButton(int level) const { return levelButtons_.at(level - 1); }
  eng::Sprite* badge(int level) const { return badges_.at(level - 1); }
  bool isLocked(int level) const { return badge(level)->isVisible(); }
  bool isPopupOpen() const;
  int chosenLevel() const { return chosenLevel_; }

 private:
  bool onTouchBegan(const eng::Touch& touch);
  void onKeyReleased(eng::KeyCode key);
  void closePopup();
  static void bounce(eng::Node* button);

  std::array<eng::Sprite*, kLevels> levelButtons_{};
  std::array<eng::Sprite*, kLevels> badges_{};
  eng::Layer* popup_ = nullptr;
  eng::Sprite* watchButton_ = nullptr;
  eng::Sprite* closeButton_ = nullptr;
  eng::Sprite* homeButton_ = nullptr;
  eng::ParticleSystem* playBurst_ = nullptr;
  int chosenLevel_ = 0;  // the level whose pop-up was opened last; 0 until one is
  bool leaving_ = false;  // a way out (level, home or back) is under way: ignore the others
  eng::Vec2 touchPoint;
};
