/*
 * Runs game launches inside a test process: construction installs the ad service and resets shared
 * state before the native entry runs, and destruction undoes this. Tests then step frames and
 * watch the scene's first child.
 */
#include "tests/support/GameHarness.h"

#include "platform/ads/AdService.h"
#include "engine/UserSettings.h"
#include "game/GameApp.h"
#include "game/Plinkad.h"
#include "game/SharedStateReset.h"

namespace testing_support {

GameHarness::GameHarness(eng::Size window, bool launchNow, eng::FitMode fit) : Harness(window, fit) {
  ads_ = std::make_shared<eng::RecordingAdService>();
  // Ad timing follows the Director's time, read at each call, not the wall clock.
  ads_->setClock([] { return eng::Director::instance().time(); });
  eng::setAdService(ads_);
  Plinkad::connectHostEvents();
  resetSharedStateForTests();
  if (launchNow) launch();
}

GameHarness::~GameHarness() {
  eng::Director::instance().reset();
  cookingNativeShutdown();
  Plinkad::removePlinkadRewardListener();
  eng::setAdService(nullptr);
  resetSharedStateForTests();
}

void GameHarness::launch() {
  cookingNativeEntry();
  GameApp::instance()->initGLContextAttrs();
  GameApp::instance()->applicationDidFinishLaunching();
}

void GameHarness::relaunch() {
  // Read before the reset and set again after it, so the new run keeps the window's size and fit.
  eng::Size frame = eng::Director::instance().frameSize();
  eng::FitMode fit = eng::Director::instance().fitMode();
  eng::Director::instance().reset();
  eng::Director::instance().setFrameSize(frame);
  eng::Director::instance().setFitMode(fit);
  Plinkad::removePlinkadRewardListener();
  cookingNativeShutdown();
  eng::closeUserSettings();
  resetSharedStateForTests();
  // Reopened on the same folder before launch, so the game starts on the earlier run's data.
  eng::openUserSettings(dataDir());
  launch();
}

std::string GameHarness::screen() const {
  auto* s = scene();
  if (!s || s->children().empty()) return "";
  return s->children().front()->className();
}

bool GameHarness::waitForScreen(const std::string& name, double seconds) {
  for (double t = 0; t < seconds; t += kFrame) {
    if (screen() == name && !eng::Director::instance().isInTransition()) return true;
    step();
  }
  // Unlike the loop, this last check ignores transitions; with `seconds` 0 no frame is stepped and
  // only this check decides.
  return screen() == name;
}

}  // namespace testing_support
