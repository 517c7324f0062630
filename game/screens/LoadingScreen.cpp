#include "game/screens/LoadingScreen.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchens/burger/BurgerViewNew.h"
#include "game/kitchens/donut/DonutView.h"
#include "game/kitchens/pancake/PanCakeView.h"
#include "game/kitchens/pizza/PizzaView.h"
#include "game/shop/ShopingView.h"
#include "game/kitchens/sweetcake/SweetCakeView.h"
#include "game/screens/Level_Screen.h"
#include "game/Plinkad.h"
#include "game/ScreenSupport.h"

using namespace eng;

ScenePtr LoadingScreen::createScene(int target) {
  RedirectView = target;
  return sceneWithLayer<LoadingScreen>();
}

ScenePtr LoadingScreen::sceneForTarget(int target) {
  switch (target) {
    case 1: return SweetCakeView::createScene();
    case 2: return PizzaView::createScene();
    case 3: return DonutView::createScene();
    case 4: return BurgerViewNew::createScene();
    case 5: return PanCakeView::createScene();
    default: return Level_Screen::createScene();
  }
}

bool LoadingScreen::init() {
  if (!Layer::init()) return false;
  // An interstitial on the way in; no rewarded-video listener while loading.
  Plinkad::showInterstitialAds();
  Plinkad::removePlinkadRewardListener();
  // Touches are taken and only remembered; every key is ignored.
  listenForTouches(
      this,
      [this](const Touch& t) {
        touchPoint = convertToNodeSpace(t.location());
        return true;
      },
      &touchPoint);
  Director::instance().dispatcher().setEnabled(true);
  listenForKeys(this, [](KeyCode) {});
  // The rectangle banner in the middle instead of the top banner.
  Plinkad::hideBannerAds();
  Plinkad::showRectangleBanner(Plinkad::rectangleBannerPostion);
  // The background and the frame of the progress bar.
  background_ = createSprite(this, "PVLoading_BG.png", screenCentre(), 1, 1, 0);
  barFrame_ = createSprite(this, "PVLoading_ProgressBack.png", {890, 174}, 1, 1, 0);
  // The bar fills from left to right in 5 s, then the router runs.
  auto bar = ProgressTimer::create(Sprite::create("PVLoading_Progressup.png"));
  bar->setType(ProgressTimer::Type::Bar);
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});
  Size frame = barFrame_->contentSize();
  bar->setPosition(frame.width / 2, frame.height / 2);
  bar->setPercentage(0);
  bar_ = bar.get();
  barFrame_->addChild(bar);
  bar_->runAction(Sequence::create(ProgressTo::create(5.0, 100), CallFunc::create([this] { redirectToScreen(0); })));
  // The percentage, just right of the bar's end.
  auto label = Label::createWithSystemFont("0%", "Arial Rounded MT Bold", 50);
  label->enableBold();
  label->setColor({255, 255, 255});
  label->setPosition(barFrame_->position().x + frame.width / 2 + 85, barFrame_->position().y);
  label_ = label.get();
  addChild(label, 0);
  // The loading text, and the title above it hopping twice a second.
  text_ = createSprite(this, "PVLoading_Text.png", {904, 102}, 1, 1, 0);
  title_ = createSprite(this, "Loading_Title.png", {906, 420}, 1, 1, 0);
  title_->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.2), JumpBy::create(1.0, {0, 0}, 30, 2))));
  // The percentage follows the bar every frame.
  scheduleUpdate();
  return true;
}

void LoadingScreen::update(float) { label_->setString(format("%.0f%s", static_cast<double>(bar_->percentage()), "%")); }

void LoadingScreen::redirectToScreen(int) {
  if (routed_) return;
  routed_ = true;
  Plinkad::hideRectangleBanner();
  Plinkad::showBannerAdsTop();
  Director::instance().replaceScene(sceneForTarget(RedirectView));
}
