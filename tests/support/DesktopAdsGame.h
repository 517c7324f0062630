// The game booted on the desktop ad service, as a window runs it, for whole-game tests: the
// service's own thread delivers banners, interstitials and rewarded-video events, going by the
// game's time (handed to that thread through an atomic) so a video plays its seconds of game
// time however fast the frames run.
#pragma once

#include <atomic>
#include <memory>

#include "engine/Director.h"
#include "game/GameApp.h"
#include "game/Plinkad.h"
#include "game/SharedStateReset.h"
#include "platform/ads/DesktopAdService.h"
#include "tests/support/Harness.h"

namespace testing_support {

class DesktopAdsGame {
 public:
  DesktopAdsGame()
      : ads_(std::make_shared<eng::DesktopAdService>(eng::DesktopAdService::Fill::Full, eng::DesktopAdTiming{},
                                                     [this] { return gameTime_.load(); })) {
    eng::setAdService(ads_);
    Plinkad::connectHostEvents();
    resetSharedStateForTests();
    cookingNativeEntry();
    GameApp::instance()->initGLContextAttrs();
    GameApp::instance()->applicationDidFinishLaunching();
  }
  ~DesktopAdsGame() {
    eng::Director::instance().reset();
    cookingNativeShutdown();
    Plinkad::removePlinkadRewardListener();
    eng::setAdService(nullptr);
    ads_.reset();  // joins the service's thread
    resetSharedStateForTests();
  }
  DesktopAdsGame(const DesktopAdsGame&) = delete;
  DesktopAdsGame& operator=(const DesktopAdsGame&) = delete;

  // One frame of the game, then the service sees the game's new time.
  void step() {
    harness_.step();
    gameTime_.store(eng::Director::instance().time());
    ads_->timeMoved();
  }
  Harness& harness() { return harness_; }
  eng::DesktopAdService& ads() { return *ads_; }

 private:
  Harness harness_;  // made first: the clean engine the game boots on
  std::atomic<double> gameTime_{0};
  std::shared_ptr<eng::DesktopAdService> ads_;
};

}  // namespace testing_support
