#include "game/screens/SettingPanel.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/shop/ShopingView.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/ParentalGate.h"
#include "game/Plinkad.h"
#include "game/ScreenSupport.h"
#include "game/TapTargets.h"

using namespace eng;

namespace {
bool portrait() {
  Size s = Director::instance().winSize();
  return !(s.width > s.height);
}

Button* addButton(Node* parent, const std::string& picture, int tag, float sx, float sy, Vec2 at) {
  auto b = Button::create(picture, picture, picture);
  b->setTag(tag);
  b->setScale(sx, sy);
  b->setPosition(at);
  b->setEnabled(true);
  Button* raw = b.get();
  parent->addChild(b, 10);
  return raw;
}
}  // namespace

std::shared_ptr<SettingPanel> SettingPanel::create() {
  auto panel = std::make_shared<SettingPanel>();
  panel->init();
  return panel;
}

bool SettingPanel::init() {
  if (!Layer::init()) return false;
  Size win = Director::instance().winSize();

  // The pop-up, closed (scale 0). The blocker takes every touch that falls on it while open.
  auto popup = Layer::create();
  popup->setScale(0);
  popup_ = popup.get();
  addChild(popup, 50);
  blocker_ = addButton(popup_, "Transprant_Image.png", -1, 1.0f, 1.3f, {win.width / 2, win.height / 2});
  levelSelectButton_ = addButton(popup_, "Right.png", kLevelSelect, 1.1f, 1.1f, {1300, 500});
  moreGamesButton_ = addButton(popup_, "MainScreen_MoreBtn.png", kMoreGames, 1.1f, 1.1f, {1300, 200});
  closeButton_ = addButton(popup_, "Close.png", kClose, 1.1f, 1.1f, {1300, 350});
  for (Button* b : {levelSelectButton_, moreGamesButton_, closeButton_})
    b->addTouchEventListener([this](Button* button, TouchEventKind kind) { OnButtonClick(button, kind); });

  // Input: the panel sees every touch but keeps none from the screen below.
  listenForTouches(this, [this](const Touch& t) { return onTouchBegan(t); }, &touchPoint);
  listenForKeys(this, [this](KeyCode k) { onKeyReleased(k); });
  Director::instance().dispatcher().setEnabled(true);

  // No rectangle banner over a screen with the menu.
  Plinkad::hideRectangleBanner();

  // The menu button and the hidden next button. The menu button sits above the pop-up, with a
  // listener of its own, so that it is asked before the pop-up's blocker swallows the touch: a
  // tap on it closes the open pop-up too.
  menuButton_ = createSprite(this, "Menu.png", portrait() ? Vec2{70, 1250} : Vec2{70, 618}, 1.1f, 1.1f, kMenuButtonZ);
  auto menuListener = std::make_shared<TouchListener>();
  menuListener->onBegan = [this](const Touch& t) { return onMenuButtonTouch(t); };
  menuButton_->addTouchListener(menuListener);
  nextButton_ = createSprite(this, "Next.png", portrait() ? Vec2{698, 1250} : Vec2{1330, 618}, 1, 1, 0);
  nextButton_->setVisible(false);
  return true;
}

void SettingPanel::openPopup() {
  menuOpen_ = true;
  popup_->stopAllActions();  // a quick second toggle must not fight the first one's scale
  popup_->runAction(EaseBackOut::create(ScaleTo::create(0.2, 1.0f)));
  Plinkad::hideBannerAds();
  Plinkad::showRectangleBanner(Plinkad::rectangleBannerPostion);
}

void SettingPanel::closePopup() {
  menuOpen_ = false;
  popup_->stopAllActions();
  popup_->runAction(EaseBackOut::create(ScaleTo::create(0.2, 0.0f)));
  Plinkad::showBannerAdsTop();
  Plinkad::hideRectangleBanner();
}

bool SettingPanel::onMenuButton(Vec2 point) const {
  return menuButton_->isVisible() && tapHitsInParent(menuButton_, point);
}

bool SettingPanel::onMenuButtonTouch(const Touch& touch) {
  touchPoint = convertToNodeSpace(touch.location());
  if (!onMenuButton(touchPoint)) return false;
  TapSound();
  TapEffect(menuButton_);
  menuOpen_ ? closePopup() : openPopup();
  return true;  // taken, not kept: the blocker below still keeps it from the screen when open
}

bool SettingPanel::onTouchBegan(const Touch& touch) {
  touchPoint = convertToNodeSpace(touch.location());
  if (onMenuButton(touchPoint)) {
    // The menu button's own listener has answered this touch already.
  } else if (nextButton_->isVisible() && tapHitsInParent(nextButton_, touchPoint)) {
    Director::instance().dispatcher().setEnabled(false);  // until the next screen
    TapSound();
    TapEffect(nextButton_);
    scheduleOnce([this](float) { goNext(); }, "next", 0.3f);
  }
  return true;
}

void SettingPanel::goNext() {
  ScenePtr next = isShoppingView ? ShopingView::createScene() : LoadingScreen::createScene(whichLevel);
  Director::instance().replaceScene(next, Transition::progressInOut(1.0f));
}

void SettingPanel::OnButtonClick(Button* button, TouchEventKind kind) {
  if (kind != TouchEventKind::Ended || !button) return;
  switch (button->tag()) {
    case kLevelSelect:
      Plinkad::hideRectangleBanner();
      Plinkad::hideBannerAds();
      Plinkad::showInterstitialAds();
      Audio::instance().playEffect("tap button.mp3");
      Director::instance().replaceScene(Level_Screen::createScene(), Transition::fade(1.0f));
      break;
    case kMoreGames:
      Audio::instance().playEffect("tap button.mp3");
      ParentalGate::open(this, [] { Plinkad::showMoreApps(); });  // a grown-up's step
      break;
    case kClose:
      Audio::instance().playEffect("tap button.mp3");
      closePopup();
      break;
    default:
      break;
  }
}

void SettingPanel::onKeyReleased(KeyCode key) {
  if (key != KeyCode::Back) return;
  if (ParentalGate::closeOver(this)) return;  // the back key shuts an open gate first
  menuOpen_ ? closePopup() : openPopup();
}
