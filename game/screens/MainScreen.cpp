#include "game/screens/MainScreen.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/System.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/ParentalGate.h"
#include "game/Plinkad.h"
#include "game/ScreenSupport.h"
#include "game/StorePage.h"
#include "game/TapTargets.h"

using namespace eng;

ScenePtr MainScreen::createScene() { return sceneWithLayer<MainScreen>(); }

bool MainScreen::init() {
  if (!Layer::init()) return false;

  // No listener, no banners on the title screen.
  Plinkad::removePlinkadRewardListener();
  Plinkad::hideRectangleBanner();
  Plinkad::hideBannerAds();

  // Background.
  background_ = createSprite(this, "MainScreen_BG.png", screenCentre(), 1, 1, 0);

  // The character walks in from the right.
  character_ = createSprite(this, "MainScreen_Charecter.png", {1500, 356}, 1, 1, 0);
  character_->runAction(
      Sequence::create(DelayTime::create(0.5), EaseBackInOut::create(MoveTo::create(1.0, {1172, 356}))));

  // The title above the top edge, with its ray turning behind it.
  title_ = createSprite(this, "MainScreen_Title.png", {300, 1200}, 1, 1, 0);
  titleRay_ = createSprite(title_, "MainScreen_TitleRay.png", {272, 190}, 1, 1, -1);
  titleRay_->runAction(RepeatForever::create(RotateBy::create(3.0, 360)));

  // The title drops in, then wobbles every few seconds.
  title_->runAction(Sequence::create(DelayTime::create(1.0), EaseBackInOut::create(MoveTo::create(1.0, {300, 544}))));
  title_->runAction(RepeatForever::create(Sequence::create(
      DelayTime::create(3.0), ScaleTo::create(0.3, 0.8f), ScaleTo::create(0.3, 1.0f), RotateBy::create(0.5, -10),
      RotateBy::create(0.5, 10), RotateBy::create(0.5, 10), RotateBy::create(0.5, -10))));

  // The play button pops up and keeps pulsing.
  playButton_ = createSprite(this, "MainScreen_PlayBtn.png", {654, 196}, 0, 0, 0);
  playButton_->runAction(Sequence::create(DelayTime::create(0.5), EaseBackInOut::create(ScaleTo::create(0.3, 1.0f))));
  playButton_->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(1.0), ScaleTo::create(0.3, 0.85f), ScaleTo::create(0.3, 1.0f))));

  // The sound button slides up from below and hops.
  soundButton_ = createSprite(this, "MainScreen_SoundOn.png", {644, -500}, 1, 1, 0);
  soundButton_->runAction(Sequence::create(DelayTime::create(2.0), EaseBackInOut::create(MoveTo::create(1.0, {452, 128})),
                                           CallFunc::create([] { Audio::instance().playEffect("Tool Entry & Exit 1.mp3"); })));
  soundButton_->runAction(RepeatForever::create(Sequence::create(DelayTime::create(1.0), JumpBy::create(1.0, {0, 0}, 20, 2))));

  // The rate button waits below the screen; nothing brings it up.
  rateButton_ = createSprite(this, "MainScreen_RateBtn.png", {844, -500}, 1, 1, 0);

  // The burst that rewards the play tap.
  auto burst = ParticleSystem::create("PlayParticle.plist");
  playBurst_ = burst.get();
  addChild(burst, 0);
  playBurst_->stopSystem();
  playBurst_->setPosition(390, 298);

  // Music as the player left it.
  if (sound == 1) {
    soundButton_->setPicture("MainScreen_SoundOff.png");
    Audio::instance().setBackgroundMusicVolume(0);
  } else {
    soundButton_->setPicture("MainScreen_SoundOn.png");
    Audio::instance().setBackgroundMusicVolume(1.0f);
  }

  // Input.
  listenForTouches(this, [this](const Touch& t) { return onTouchBegan(t); }, &touchPoint);
  listenForKeys(this, [this](KeyCode k) { onKeyReleased(k); });
  Director::instance().dispatcher().setEnabled(true);
  return true;
}

Vec2 MainScreen::toLayer(const Touch& touch) const { return convertToNodeSpace(touch.location()); }

bool MainScreen::onTouchBegan(const Touch& touch) {
  touchPoint = toLayer(touch);
  if (tapHitsInParent(playButton_, touchPoint) && playButton_->opacity() == 255) {
    playButton_->setOpacity(254);  // a second press does nothing
    playButton_->runAction(Sequence::create(EaseBackInOut::create(ScaleTo::create(0.3, 1.15f)), ScaleTo::create(0.3, 1.0f)));
    playBurst_->setPosition(playButton_->position());
    playBurst_->resetSystem();
    Audio::instance().playEffect("tool_particle.mp3");
    scheduleOnce([this](float) { Redirect(); }, "Redirect", 1.0f);
    Director::instance().dispatcher().setEnabled(false);
    return true;
  }
  if (tapHitsInParent(soundButton_, touchPoint)) {
    soundButton_->runAction(Sequence::create(ScaleTo::create(0.3, 0.85f), ScaleTo::create(0.3, 1.0f)));
    Audio::instance().playEffect("tap button.mp3");
    toggleMusic();
    return true;
  }
  if (tapHitsInParent(rateButton_, touchPoint) && !background_->isRunningAction()) {
    background_->runAction(DelayTime::create(1.0));  // ignores further rate taps for 1 s
    Audio::instance().playEffect("tap button.mp3");
    rateButton_->runAction(Sequence::create(ScaleTo::create(0.3, 0.85f), ScaleTo::create(0.3, 1.0f)));
    ParentalGate::open(this, [] { System::instance().openURL(storePageUrl()); });  // a grown-up's step
  }
  return true;
}

void MainScreen::toggleMusic() {
  // Only the music volume changes; sound effects keep playing.
  if (sound != 0) {
    sound = 0;
    soundButton_->setPicture("MainScreen_SoundOn.png");
    Audio::instance().setBackgroundMusicVolume(1.0f);
  } else {
    sound = 1;
    soundButton_->setPicture("MainScreen_SoundOff.png");
    Audio::instance().setBackgroundMusicVolume(0);
  }
}

void MainScreen::onKeyReleased(KeyCode key) {
  if (key != KeyCode::Back) return;
  if (ParentalGate::closeOver(this)) return;  // the back key shuts an open gate first
  System::instance().endApplication();
}

void MainScreen::Redirect() {
  Director::instance().replaceScene(Level_Screen::createScene(), Transition::turnOffTiles(1.0f));
}
