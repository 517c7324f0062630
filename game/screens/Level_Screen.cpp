#include "game/screens/Level_Screen.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/UserSettings.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/screens/MainScreen.h"
#include "game/Plinkad.h"
#include "game/ScreenSupport.h"
#include "game/shop/ShopingView.h"
#include "game/TapTargets.h"

using namespace eng;

namespace {
constexpr Vec2 kLevelPositions[Level_Screen::kLevels] = {{224, 164}, {402, 366}, {222, 534}, {1052, 476}, {1118, 184}};
constexpr float kPopupOpenScale = 0.9f;

}  // namespace

ScenePtr Level_Screen::createScene() { return sceneWithLayer<Level_Screen>(); }

Level_Screen::~Level_Screen() {
  // Under the ad bridge's lock, and waiting for a callback in flight on another thread. The
  // level select is the game's only listener and every screen's build clears the handle, so
  // clearing it here never drops another screen's registration.
  Plinkad::removePlinkadRewardListener();
}

bool Level_Screen::init() {
  if (!Layer::init()) return false;

  // No listener until a video is asked for; no banners here.
  Plinkad::removePlinkadRewardListener();
  Plinkad::hideRectangleBanner();
  Plinkad::hideBannerAds();

  // The supermarket comes first, and every kitchen starts at its first stage.
  isShoppingView = true;
  DonutSubView = SCV_WhichView = CountBurgerView = CountPizzaView = PCV_WhichView = StartingValue::stageCounter;

  // Background, the turning ray and the character in the middle.
  createSprite(this, "LevelScreen_BG.png", screenCentre(), 1, 1, 0);
  Sprite* ray = createSprite(this, "MainScreen_TitleRay.png", {694, 366}, 1, 1, 0);
  ray->runAction(RepeatForever::create(RotateBy::create(2.0, 360)));
  createSprite(this, "Level_ScreenCharecter.png", {698, 332}, 1, 1, 0);

  // The level buttons unfold one after another, each with its video badge.
  for (int n = 1; n <= kLevels; ++n) {
    Sprite* button = createSprite(this, format("LevelScreen_Level%d.png", n), kLevelPositions[n - 1], 0, 1, 0);
    button->runAction(Sequence::create(DelayTime::create(n * 0.2), ScaleTo::create(0.3, 1, 1)));
    Size size = button->contentSize();
    Sprite* badge = createSprite(button, "VideoBtn.png", {size.width / 2, size.height / 2}, 1, 1, 1);
    badge->setVisible(!userSettings().getBool(levelOpenKey(n), false));
    levelButtons_[n - 1] = button;
    badges_[n - 1] = badge;
  }
  // Until a rewarded video has loaded there is nothing to offer: every level is open.
  if (!LockManage) {
    for (Sprite* badge : badges_) badge->setVisible(false);
  }

  // The burst that marks a started level.
  auto burst = ParticleSystem::create("PlayParticle.plist");
  playBurst_ = burst.get();
  playBurst_->setScale(1);
  addChild(burst, 1);
  playBurst_->stopSystem();

  // The way back to the title screen.
  homeButton_ = createSprite(this, "Home.png", {86, 674}, 1, 1, 0);

  // The video offer, closed (scale 0) until a locked level is tapped.
  auto popup = Layer::create();
  popup_ = popup.get();
  popup_->setScale(0);
  addChild(popup, 50);
  createSprite(popup_, "Transprant_Image.png", screenCentre(), 1, 1, 0);
  createSprite(popup_, "VideoPopup.png", screenCentre(), 1, 1, 0);
  watchButton_ = createSprite(popup_, "WatchBtn.png", {702, 226}, 1, 1, 0);
  closeButton_ = createSprite(popup_, "VideoPopupClose.png", {916, 600}, 1, 1, 0);

  // A granted reward is handed out on the main thread within 0.1 s; the idle wobble each second.
  schedule([this](float) { CheckReward(); }, "CheckReward", 0.1f);
  schedule([this](float) { IdleEffect(); }, "IdleEffect", 1.0f, kRepeatForever, 1.0f);

  // Input.
  listenForTouches(this, [this](const Touch& t) { return onTouchBegan(t); }, &touchPoint);
  listenForKeys(this, [this](KeyCode k) { onKeyReleased(k); });
  Director::instance().dispatcher().setEnabled(true);
  return true;
}

bool Level_Screen::isPopupOpen() const { return popup_->scale() > kPopupOpenScale; }

void Level_Screen::bounce(Node* button) {
  button->runAction(Sequence::create(ScaleTo::create(0.2, 0.85f), ScaleTo::create(0.2, 1.0f)));
}

void Level_Screen::closePopup() { popup_->runAction(ScaleTo::create(0.2, 0.0f)); }

bool Level_Screen::onTouchBegan(const Touch& touch) {
  touchPoint = convertToNodeSpace(touch.location());
  const Vec2 inPopup = popup_->convertToNodeSpace(touch.location());
  const bool popupOpen = isPopupOpen();

  if (popupOpen && tapHitsInParent(closeButton_, inPopup)) {
    TapSound();
    bounce(closeButton_);
    closePopup();
    return true;
  }
  if (popupOpen && tapHitsInParent(watchButton_, inPopup)) {
    TapSound();
    bounce(watchButton_);
    Plinkad::setPlinkadRewardListener(this);
    Plinkad::showRewardAds();
    return true;
  }
  // The open pop-up covers the screen; and once a way out is under way the first one wins,
  // so a second tap cannot start a second scene change.
  if (popupOpen || leaving_) return true;

  if (tapHitsInParent(homeButton_, touchPoint)) {
    TapSound();
    bounce(homeButton_);
    leaving_ = true;
    scheduleOnce([this](float) { HomeRedirect(); }, "HomeRedirect", 1.0f);
    return true;
  }
  for (int n = 1; n <= kLevels; ++n) {
    Sprite* button = levelButtons_[n - 1];
    if (!tapHitsInParent(button, touchPoint)) continue;
    if (isLocked(n)) {
      TapSound();
      chosenLevel_ = n;
      popup_->runAction(ScaleTo::create(0.2, 1.0f));
      return true;
    }
    playBurst_->setPosition(button->position());
    playBurst_->resetSystem();
    whichLevel = n;
    leaving_ = true;
    scheduleOnce([this](float) { Redirect(); }, "Redirect", 1.0f);
    Audio::instance().playEffect("tool_particle.mp3");
    Director::instance().dispatcher().setEnabled(false);
    return true;
  }
  return true;
}

void Level_Screen::onKeyReleased(KeyCode key) {
  if (key != KeyCode::Back || leaving_) return;
  leaving_ = true;
  Director::instance().replaceScene(MainScreen::createScene(), Transition::turnOffTiles(1.0f));
}

void Level_Screen::onUserEarnedReward() {
  // May run on the ad service's thread: touch only the atomic flag and the bridge's handle.
  isVideoWatch = true;
  Plinkad::removePlinkadRewardListener();
}

void Level_Screen::CheckReward() {
  if (!isVideoWatch.exchange(false)) return;
  // A reward with no level chosen on this screen is a leftover (the screen that asked for it
  // was left before its poll saw it): it opens nothing and is dropped, so that it cannot
  // open whichever locked level is tapped next without a video being watched for it.
  if (chosenLevel_ == 0) return;
  closePopup();
  userSettings().setBool(levelOpenKey(chosenLevel_), true);
  userSettings().flush();
  badge(chosenLevel_)->setVisible(false);
  Log::debug("Level_Screen", format("level %d opened by a rewarded video", chosenLevel_));
}

void Level_Screen::IdleEffect() {
  for (int n = 1; n <= kLevels; ++n) {
    levelButtons_[n - 1]->runAction(Sequence::create(DelayTime::create(0.5 * n), ScaleTo::create(0.5, 0.85f),
                                                     ScaleTo::create(0.5, 1.0f)));
  }
}

void Level_Screen::Redirect() {
  Plinkad::hideRectangleBanner();
  Plinkad::showBannerAdsTop();
  Plinkad::showInterstitialAds();
  Director::instance().replaceScene(ShopingView::createScene(), Transition::fadeTowardsTopRight(1.0f));
}

void Level_Screen::HomeRedirect() {
  Director::instance().replaceScene(MainScreen::createScene(), Transition::progressInOut(1.0f));
}
